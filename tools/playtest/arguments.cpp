/*
 * Turns a usage line into a list of expected entries, matches the command's words against it from
 * left to right, and keeps what matched as text by name. Numbers and sizes are parsed only when a
 * getter asks for them, so a malformed one throws at that call and not in the constructor.
 */
#include "playtest/arguments.hpp"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace thornveil::playtest {
namespace {

struct Expected {
    std::string name;
    bool optional = false;
    bool takesValue = false;
};

bool IsOption(std::string_view word) {
    return word.starts_with("--");
}

std::vector<Expected> ParseUsage(std::string_view usage) {
    std::vector<Expected> expected;
    std::istringstream words{std::string(usage)};
    bool valueMayFollow = false;
    for (std::string word; words >> word;) {
        const bool opens = word.starts_with('[');
        const bool closes = word.ends_with(']');
        std::erase_if(word, [](char c) { return c == '[' || c == ']'; });
        // "--size WxH]" has an option left open, so WxH marks --size as taking a value. "[--heal]"
        // closes at once, so the word after it starts an entry of its own.
        if (valueMayFollow && !opens && !IsOption(word)) {
            expected.back().takesValue = true;
        } else {
            expected.push_back({word, opens});
        }
        valueMayFollow = IsOption(word) && !closes;
    }
    return expected;
}

template <typename T>
T ParseNumber(const std::string& name, const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" parses as 12 with `end`
    // short of the text; the second test refuses it.
    if (error != std::errc{} || end != text.data() + text.size()) throw UsageError(name + " cannot be '" + text + "'");
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view usage, const std::vector<std::string>& words) {
    const auto expected = ParseUsage(usage);
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto match = std::ranges::find_if(expected, [&](const Expected& entry) {
            // A plain word goes to the first positional entry not yet filled, which works because
            // values_ grows during this loop. An option may match again, and its later value then
            // wins.
            return IsOption(*word) ? entry.name == *word : !IsOption(entry.name) && !Has(entry.name);
        });
        if (match == expected.end()) throw UsageError("did not expect '" + *word + "'");
        // The iterator moves on only for an option that takes a value; a flag stores its own name.
        if (match->takesValue && ++word == words.end()) throw UsageError(match->name + " needs a value");
        values_[match->name] = *word;
    }
    for (const auto& entry : expected) {
        if (!entry.optional && !Has(entry.name)) throw UsageError(entry.name + " is missing");
    }
}

std::string Arguments::Text(const std::string& name, const std::string& fallback) const {
    return Has(name) ? values_.at(name) : fallback;
}

int Arguments::Integer(const std::string& name, int fallback) const {
    return Has(name) ? ParseNumber<int>(name, values_.at(name)) : fallback;
}

double Arguments::Number(const std::string& name, double fallback) const {
    return Has(name) ? ParseNumber<double>(name, values_.at(name)) : fallback;
}

std::array<int, 2> Arguments::Size(const std::string& name, const std::string& fallback) const {
    const std::string text = Text(name, fallback);
    const std::size_t times = text.find('x');
    const auto side = [&](std::string_view digits) {
        const int pixels = ParseNumber<int>(name, std::string(digits));
        if (pixels < 1) throw UsageError(name + " is written like 1280x720");
        return pixels;
    };
    if (times == std::string::npos) throw UsageError(name + " is written like 1280x720");
    // "1280x720" splits at index 4. A second x stays in the height's digits, where ParseNumber
    // refuses it.
    return {side(std::string_view(text).substr(0, times)), side(std::string_view(text).substr(times + 1))};
}

}  // namespace thornveil::playtest
