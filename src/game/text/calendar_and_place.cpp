/*
 * Keeps one date, place and caption per run and rebuilds the caption whenever SetCalender accepts
 * a date. NewDay goes through SetCalender too, so each new day refreshes the caption.
 */
#include "game/text/calendar_and_place.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr int kMonths = CalendarAndPlace::MaxMonthDas.size();

struct Calendar {
    int year = 0;
    std::uint8_t month = 0;
    std::uint8_t day = 0;
    std::string place;
    std::string info;
};

bool AcceptMonth(int month) {
    const bool exists = month >= 1 && month <= kMonths;
    if (!exists) Log::Error("The calendar has no month {}", month);
    return exists;
}

}  // namespace

int& CalendarAndPlace::year() {
    return RunState<Calendar>().year;
}

std::uint8_t& CalendarAndPlace::month() {
    return RunState<Calendar>().month;
}

std::uint8_t& CalendarAndPlace::day() {
    return RunState<Calendar>().day;
}

std::string& CalendarAndPlace::place() {
    return RunState<Calendar>().place;
}

std::string& CalendarAndPlace::info() {
    return RunState<Calendar>().info;
}

std::string CalendarAndPlace::SetCalender(int y, std::uint8_t m, std::uint8_t d) {
    if (!AcceptMonth(m)) return info();
    year() = y;
    month() = m;
    day() = d;
    // The caption takes the place as it is now; a place set later appears with the next date.
    return info() = place() + "\u3000" + ToChineseFormatStr();
}

std::string CalendarAndPlace::ToChineseFormatStr() {
    return fmt::format("{0}年{1}月{2}日", year(), month(), day());
}

void CalendarAndPlace::NewDay() {
    if (!AcceptMonth(month())) return;
    // The check above keeps the index within 0 to 11. There are no leap years: 28 February leads
    // to 1 March, and 31 December 601 to 1 January 602.
    if (day() < MaxMonthDas[month() - 1]) {
        SetCalender(year(), month(), day() + 1);
    } else if (month() < kMonths) {
        SetCalender(year(), month() + 1, 1);
    } else {
        SetCalender(year() + 1, 1, 1);
    }
}

}  // namespace thornveil
