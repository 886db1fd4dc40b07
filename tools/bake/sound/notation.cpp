/*
 * Parses the two text notations into lines of timed notes. ReadMelody goes word by word, with the
 * length and strength in force carried along in one held note, and checks the beats at each bar
 * line. ReadStrokes instead divides each bar by its number of characters. In both, the line's
 * running beats give the start of what comes next.
 */
#include "notation.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace thornveil::bake {
namespace {

constexpr float kAccent = 1.35f;
constexpr float kRollStep = 0.045f;     // Beats between the strings of a chord.
constexpr float kTremoloStep = 0.125f;  // Beats between the plucks of a tremolo.
constexpr float kTremoloStrength = 0.6f;

/// "A4" is 440 Hz; `b` or `#` after the letter lowers or raises it.
float Frequency(const std::string& name) {
    // The index of a letter is its distance from C in semitones, and the dots stand for the black
    // keys: D is 2, A is 9.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    const std::size_t step = name.empty() || name[0] == '.' ? kOctave.npos : kOctave.find(name[0]);
    // A third character that is neither sign leaves this at 0, and the length check below then
    // refuses the name.
    const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
    if (step == kOctave.npos || name.size() != (accidental ? 3 : 2) || name.back() < '0' || name.back() > '8') {
        throw std::invalid_argument("'" + name + "' is no note");
    }
    // C4 gives 0 - 9, nine semitones under A4, or 261.6 Hz. Bb3 gives 11 - 1 - 9 - 12 = -11, or
    // 233.1 Hz.
    const int fromA4 = static_cast<int>(step) + accidental - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(static_cast<float>(fromA4) / 12);
}

void AddTremolo(Line& line, Note note) {
    // Two beats make 16 plucks. The first has the note's full strength, and those after it
    // alternate between 0.48 and 0.6 of that.
    const long plucks = std::lround(note.beats / kTremoloStep);
    const float strength = note.strength;
    note.beats = kTremoloStep;
    for (long i = 0; i < plucks; ++i) {
        line.notes.push_back(note);
        note.start += kTremoloStep;
        note.strength = strength * kTremoloStrength * (i % 2 ? 1 : 0.8f);  // The stroke back is the lighter.
    }
}

/// Adds the note, chord or rest `word` at the end of the line. `held` carries the length and strength in force.
void AddWord(Line& line, const std::string& word, Note& held) {
    if (const std::size_t colon = word.find(':'); colon != word.npos) {
        held.beats = std::strtof(word.c_str() + colon + 1, nullptr);
        // Written as a negation so that NaN is refused too. Text that is no number reads as 0 and
        // ends here as well.
        if (!(held.beats > 0)) throw std::invalid_argument("'" + word + "' has no length");
    }
    const auto marked = [&](char mark) { return word.find(mark) != word.npos; };
    Note note{.start = line.beats,
              .beats = held.beats,
              .strength = std::min(held.strength * (marked('>') ? kAccent : 1), 1.0f),
              .vibrato = marked('~'),
              .bend = marked('^')};
    // Moves on once per word, however many notes a chord has. For a rest this is all that happens.
    line.beats += held.beats;

    std::istringstream names(word.substr(0, word.find_first_of(":~^*>")));
    // The strings of D3+A3+D4 start 0.045 beats apart, at 0, 0.045 and 0.09 after the word's own
    // start.
    for (std::string name; std::getline(names, name, '+') && name != "r"; note.start += kRollStep) {
        note.hz = Frequency(name);
        if (marked('*')) {
            AddTremolo(line, note);
        } else {
            line.notes.push_back(note);
        }
    }
}

}  // namespace

Line ReadMelody(const std::string& text, int beatsPerBar) {
    static const std::map<std::string, float> kDynamics = {{"pp", 0.22f}, {"p", 0.33f}, {"mp", 0.47f},
                                                           {"mf", 0.62f}, {"f", 0.8f},  {"ff", 1.0f}};
    Line line;
    Note held{.strength = kDynamics.at("mf")};
    int bars = 0;
    // The added bar line has the last bar checked like the others. A text that ends with its own
    // `|` would count one bar too many and throw.
    std::istringstream words(text + " |");
    for (std::string word; words >> word;) {
        if (word == "|") {
            // Compares the total since the start of the line, so in 4/4 the second bar must end at
            // 8. The tolerance leaves room for lengths such as 0.333.
            if (std::abs(line.beats - static_cast<float>(++bars * beatsPerBar)) > 0.01f) {
                throw std::invalid_argument("bar " + std::to_string(bars) + " has the wrong number of beats");
            }
        } else if (kDynamics.contains(word)) {
            held.strength = kDynamics.at(word);
        } else {
            AddWord(line, word, held);
        }
    }
    return line;
}

Line ReadStrokes(const std::string& text, int beatsPerBar) {
    static const std::map<char, float> kStrokes = {{'X', 1.0f}, {'x', 0.6f}, {'o', 0.3f}};
    Line line;
    std::istringstream bars(text);
    // A `|` at the very end opens no further bar, and an empty text gives none at all, which is
    // refused below.
    for (std::string bar; std::getline(bars, bar, '|'); line.beats += static_cast<float>(beatsPerBar)) {
        std::erase(bar, ' ');
        for (std::size_t i = 0; i < bar.size(); ++i) {
            if (bar[i] == '.') continue;
            if (!kStrokes.contains(bar[i])) throw std::invalid_argument("'" + bar + "' has an unknown stroke");
            // In four beats, "X..x..x." has eight places of half a beat, so its strokes fall at 0,
            // 1.5 and 3. Spaces are already gone and take no time.
            const float share = static_cast<float>(i) / static_cast<float>(bar.size());
            line.notes.push_back(
                {.start = line.beats + share * static_cast<float>(beatsPerBar), .strength = kStrokes.at(bar[i])});
        }
    }
    if (line.beats == 0) throw std::invalid_argument("there is no bar");
    return line;
}

}  // namespace thornveil::bake
