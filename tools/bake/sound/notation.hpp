#pragma once

#include <string>
#include <vector>

namespace thornveil::bake {

struct Note {
    float start = 0;  ///< In beats from the start of its line.
    float beats = 1;
    float hz = 0;        ///< 0 for a drum.
    float strength = 1;  ///< From 0 to 1.
    bool vibrato = false;
    bool bend = false;  ///< Slides up into its pitch from a tone below.
};

/// What one player plays in one section.
struct Line {
    std::vector<Note> notes;
    float beats = 0;
};

/// Reads a melody such as "mf D4:2 F4:1 G4 | A4:3~ r:1".
///
/// A note is its name, then `:` and its beats (which hold until others are given), then any of `~` vibrato, `^` bend,
/// `*` tremolo and `>` accent. `r` is a rest, `D3+A3+D4` a rolled chord, and `pp` to `ff` set the strength. Every bar
/// must be full at its `|`. Throws std::invalid_argument.
Line ReadMelody(const std::string& text, int beatsPerBar);

/// Reads drum bars such as "X..x..x. | X...oooo": each bar is divided evenly among its strokes, `X` hard, `x` plain,
/// `o` soft and `.` none. Throws std::invalid_argument.
Line ReadStrokes(const std::string& text, int beatsPerBar);

}  // namespace thornveil::bake
