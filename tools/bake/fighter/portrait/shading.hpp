#pragma once

#include <cstdint>
#include <vector>

#include "portrait/rasteriser.hpp"

namespace thornveil::bake {

/// A square of RGBA bytes with straight alpha, from the top row down.
struct Picture {
    int size = 0;
    std::vector<std::uint8_t> bytes;
};

/// Lights and inks what was drawn as the game does its fighters, and shrinks it by `samples` each way to smooth the
/// edges. `inkWidth` is in pixels of the result.
Picture Shade(const Rasteriser& drawn, int samples, float inkWidth);

}  // namespace thornveil::bake
