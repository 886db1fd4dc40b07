/*
 * Reads UTF-8 from the front of a view and trims it from the back of a string, telling lead bytes
 * from continuation bytes by their top bits.
 */
#include "engine/core/utf8.hpp"

#include <bit>

namespace thornveil {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool IsContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the sequence's length: 0xE2 is 11100010, so three bytes.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text and starts the next character.
        if (text.empty() || !IsContinuation(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void DropLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace thornveil
