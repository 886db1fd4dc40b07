/*
 * Holds a colour as four floats, made from hex numbers and combined channel by channel, alpha
 * included. The operators do not clamp, so a result may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace thornveil {

/// A colour as it is seen (sRGB), with straight alpha. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives 1, 128/255 and 0; bits above the lowest 24 are dropped.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales the alpha too: `kWhite * 0.5f` is a half-transparent grey.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace thornveil
