#include "game/text/utf16.hpp"

#include <gmock/gmock.h>

namespace thornveil {
namespace {

TEST(Utf16Test, TheLengthIsThatOfTheUnitsMadeOfTheTextMalformedOrNot) {
    const struct {
        std::string_view text;
        std::size_t units;
    } table[] = {{"", 0},
                 {"plain", 5},
                 {"控制台", 3},
                 {"\xf0\x9f\x97\xa1 sword", 8},  // One character past the first plane takes a pair.
                 {"\xed\xa0\x80", 1},            // A surrogate written as a character reads as one replacement.
                 {"\xff\xfe!", 3},
                 {"\xf4\x90\x80\x80", 1}};  // Past the last character.
    for (const auto& row : table) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Utf16Length(row.text), row.units);
        EXPECT_EQ(ToUtf16(row.text).size(), row.units);
    }
}

}  // namespace
}  // namespace thornveil
