#pragma once

#include <string>
#include <string_view>

namespace thornveil {

/// Typing is timed in UTF-16 units, while widgets hold UTF-8. Whatever is malformed reads as U+FFFD.
std::u16string ToUtf16(std::string_view text);
/// The length of `ToUtf16(text)`, without making it.
std::size_t Utf16Length(std::string_view text);

/// Leaves out half of a surrogate pair, so that a character appears only once it is whole.
std::string ToUtf8(std::u16string_view units);

bool IsLowSurrogate(char32_t unit);

}  // namespace thornveil
