/*
 * Reads colours from hex text, and gives nothing for text of another form.
 */
#include "engine/core/color.hpp"

#include <charconv>

namespace thornveil {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Alpha is the lowest byte: "#ff000080" is red with alpha 128/255.
    return text.size() == 7 ? FromHex(bits) : FromHex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

}  // namespace thornveil
