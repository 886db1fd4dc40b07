#pragma once

#include <string>
#include <string_view>

namespace thornveil {

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// Removes the last character, however many bytes it has.
void DropLastCharacter(std::string& text);

}  // namespace thornveil
