#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace thornveil {

/// The story's date and place, kept for the run.
struct CalendarAndPlace {
    static constexpr std::array<std::uint8_t, 12> MaxMonthDas{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    static int& year();
    static std::uint8_t& month();  ///< 0 until it is set.
    static std::uint8_t& day();
    static std::string& place();
    static std::string& info();  ///< The caption, as of the last change of date.

    /// Returns the new caption. A month outside 1 to 12 is logged as an error and changes nothing.
    static std::string SetCalender(int y, std::uint8_t m, std::uint8_t d);
    static std::string ToChineseFormatStr();
    /// Refused in the same way while the month is not one of the twelve.
    static void NewDay();
    static std::string SetPlace(std::string name) { return place() = std::move(name); }
};

}  // namespace thornveil
