/*
 * Converts text between the UTF-8 that widgets hold and the UTF-16 units that typing counts. Going
 * to UTF-16, a character from U+10000 up becomes two surrogates and a malformed one a single
 * U+FFFD; the length is counted by the same test, so the two agree. Going back, a pair is joined
 * again, and a surrogate without its partner adds nothing to the text.
 */
#include "game/text/utf16.hpp"

#include "engine/core/utf8.hpp"

namespace thornveil {

namespace {

constexpr char32_t kHighSurrogates = 0xd800;
constexpr char32_t kLowSurrogates = 0xdc00;
constexpr char32_t kSurrogatesOfAKind = 0x400;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10ffff;
constexpr char16_t kReplacement = 0xfffd;

bool IsHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}

/// Whether a character stands for itself in UTF-16: not a surrogate, and within its range.
bool IsWhole(char32_t character) {
    return character <= kLastCharacter && !IsHighSurrogate(character) && !IsLowSurrogate(character);
}

/// Whether a character takes two units in UTF-16.
bool IsPaired(char32_t character) {
    return IsWhole(character) && character >= kFirstPaired;
}

void Append(std::string& text, char32_t character) {
    constexpr char32_t kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    // The number of continuation bytes also picks the marker bits of the lead byte. U+20AC needs
    // two, so it comes out as 0xe2, 0x82, 0xac.
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < kFirstPaired ? 2 : 3;
    text += static_cast<char>(kLeads[following] | character >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (character >> (6 * following) & 0x3f));
}

}  // namespace

bool IsLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogates && unit < kLowSurrogates + kSurrogatesOfAKind;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (!IsPaired(character)) {
            units += IsWhole(character) ? static_cast<char16_t>(character) : kReplacement;
        } else {
            // U+1F600 lies 0xf600 past the first paired character. That is 0x3d times 0x400 with
            // 0x200 left over, which gives 0xd83d and 0xde00.
            units += static_cast<char16_t>(kHighSurrogates + (character - kFirstPaired) / kSurrogatesOfAKind);
            units += static_cast<char16_t>(kLowSurrogates + (character - kFirstPaired) % kSurrogatesOfAKind);
        }
    }
    return units;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += IsPaired(TakeCharacter(text)) ? 2 : 1;
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    char32_t before = 0;
    for (const char32_t unit : units) {
        if (IsLowSurrogate(unit) && IsHighSurrogate(before)) {
            Append(text, kFirstPaired + (before - kHighSurrogates) * kSurrogatesOfAKind + (unit - kLowSurrogates));
        } else if (!IsLowSurrogate(unit) && !IsHighSurrogate(unit)) {
            Append(text, unit);
        }
        // A high surrogate adds nothing when it is met. It is remembered here for one step, since
        // its low half must follow directly.
        before = unit;
    }
    return text;
}

}  // namespace thornveil
