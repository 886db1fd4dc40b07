/*
 * Breaks a UTF-8 string into lines of placed letters. The bytes first become a flat list of
 * characters, each with the colour of the innermost open tag. That list is then cut from the
 * front, line by line: one step counts the letters that fit, the next gives each its distance from
 * the line's start. Widths come from the run's typeface in ems, so no pixel size enters into the
 * result.
 */
#include "engine/ui/text/text_layout.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/utf8.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/text/typeface.hpp"

namespace thornveil {
namespace {

using Letter = TextLayout::Letter;

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";
constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』”’…％,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（《「『“‘(";
constexpr char32_t kFirstIdeograph = 0x2e80;
/// Lets a text that was sized to its own preferred width stay on one line, whatever the rounding.
constexpr float kWrapSlackEms = 0.01f;

/// Lightened, to be read on ink.
constexpr std::array<std::pair<std::string_view, Color>, 6> kNamedColors{{
    {"red", Color::FromHex(0xff5a4f)},
    {"magenta", Color::FromHex(0xff6bf0)},
    {"yellow", Color::FromHex(0xffe14d)},
    {"green", Color::FromHex(0x6fe08a)},
    {"cyan", Color::FromHex(0x2ad4ff)},
    {"white", kWhite},
}};

std::optional<Color> ParseTagColor(std::string_view value) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

/// Takes a colour tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    // On false nothing has been taken from `text`, so the caller reads the "<" as an ordinary
    // letter. A closing tag with nothing open goes that way too.
    if (!open.empty() && text.starts_with(kClosingTag)) {
        // The colours are a stack, so closing an inner tag brings back the outer one.
        open.pop_back();
        text.remove_prefix(kClosingTag.size());
        return true;
    }
    if (!text.starts_with(kOpeningTag)) return false;
    const std::size_t end = text.find('>');
    if (end == std::string_view::npos) return false;
    const auto color = ParseTagColor(text.substr(kOpeningTag.size(), end - kOpeningTag.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(std::string_view text, bool readTags) {
    std::vector<Letter> letters;
    std::vector<Color> open;
    while (!text.empty()) {
        if (readTags && TakeTag(text, open)) continue;
        const char32_t character = TakeCharacter(text);
        if (character == U'\r') continue;
        letters.push_back({character == U'\t' ? U' ' : character});
        if (!open.empty()) letters.back().color = open.back();
    }
    return letters;
}

// The order of the tests matters: a space never starts a line, and a break after a space is
// granted before the punctuation sets are consulted. Two neighbours below `kFirstIdeograph` stay
// together; one at or above it on either side is enough for a break.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == U' ') return false;
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How many letters go on the next line. A word that is longer than a whole line is cut.
std::size_t CountFitting(std::span<const Letter> letters, float maxWidth, Typeface& typeface) {
    // With letters and spaces of 1 em and a width of 4, "ab cd" overflows at the "d" and returns
    // 3, the place after the space.
    std::size_t lastBreak = 0;
    float pen = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        if (character == U'\n') return i;
        // Noted before the width is tested, so that the letter that does not fit can itself open
        // the next line.
        if (i > 0 && MayBreakBetween(letters[i - 1].character, character)) lastBreak = i;
        pen += typeface.Advance(character);
        // Spaces may hang over the edge. The first letter is taken however narrow the line,
        // without which `Of` would never get past it. With no break yet, the word is cut here:
        // "abcd" at a width of 2 returns 2.
        if (i > 0 && character != U' ' && pen > maxWidth + kWrapSlackEms) return lastBreak > 0 ? lastBreak : i;
    }
    return letters.size();
}

TextLayout::Line SetLine(std::span<const Letter> letters, Typeface& typeface) {
    TextLayout::Line line{.letters = {letters.begin(), letters.end()}};
    for (Letter& letter : line.letters) {
        letter.x = line.width;
        line.width += typeface.Advance(letter.character);
    }
    return line;
}

std::span<const Letter> WithoutTrailingSpaces(std::span<const Letter> letters) {
    while (!letters.empty() && letters.back().character == U' ') letters = letters.first(letters.size() - 1);
    return letters;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, float maxWidth, bool readTags) {
    Typeface& typeface = RunState<Typeface>();
    const std::vector<Letter> letters = ReadLetters(text, readTags);

    TextLayout layout;
    for (std::span<const Letter> rest = letters;;) {
        const std::size_t count = CountFitting(rest, maxWidth, typeface);
        const bool isLast = count == rest.size();
        // Stopping at a newline is not wrapping: spaces before it keep their width, and the
        // newline itself is skipped below. A text that ends in a newline leaves an empty rest,
        // which becomes a last, empty line.
        const bool wrapped = !isLast && rest[count].character != U'\n';
        const auto taken = rest.first(count);
        layout.lines.push_back(SetLine(wrapped ? WithoutTrailingSpaces(taken) : taken, typeface));
        layout.width = std::max(layout.width, layout.lines.back().width);
        if (isLast) return layout;
        rest = rest.subspan(wrapped ? count : count + 1);
    }
}

}  // namespace thornveil
