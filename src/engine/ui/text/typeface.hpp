#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace thornveil {

/// One character drawn at one size, in pixels.
struct GlyphPicture {
    int width = 0, height = 0;
    int left = 0, top = 0;               ///< Of the top-left corner, from the pen on the baseline; y is up.
    std::vector<std::uint8_t> coverage;  ///< Rows from the top.
};

/// The game's font, with a second one for the characters that it lacks. The files are mapped, not read, so only the
/// characters in use cost memory. One a run: `RunState<Typeface>()`.
class Typeface {
public:
    Typeface();
    ~Typeface();

    /// How far the pen moves, in ems: the same at every size, so that a text wraps alike on every screen.
    float Advance(char32_t character);
    GlyphPicture Draw(char32_t character, int pixelsPerEm);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
};

}  // namespace thornveil
