#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.hpp"

namespace thornveil {

/// Pixels in memory: red, green, blue and alpha bytes, top row first.
struct Picture {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Picture Blank(int width, int height);
    /// Throws an `AssetError` when the file is missing or damaged.
    static Picture ReadPng(const std::string& file);
    /// Throws when the file cannot be written.
    void SavePng(const std::string& file) const;

    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
    Color At(int x, int y) const;
    void Premultiply();
    bool IsOpaque() const;
    /// Half as wide and high, each pixel the mean of four.
    Picture Halved() const;
};

}  // namespace thornveil
