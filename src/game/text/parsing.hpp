#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil {

/// Cuts at each of the `separators`. Empty parts stay, so there is always at least one.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts(1);
    for (const char byte : text) {
        if (separators.find(byte) != std::string_view::npos) {
            parts.emplace_back();
        } else {
            parts.back() += byte;
        }
    }
    return parts;
}

/// The text without any of the occurrences of `unwanted`, which is not empty.
inline std::string Without(std::string text, std::string_view unwanted) {
    for (auto at = text.find(unwanted); at != std::string::npos; at = text.find(unwanted, at)) {
        text.erase(at, unwanted.size());
    }
    return text;
}

/// The finite number that is the whole of the text.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace thornveil
