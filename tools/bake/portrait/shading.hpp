#pragma once

#include "engine/render/picture.hpp"
#include "rasteriser.hpp"

namespace thornveil::bake {

/// Lights and inks what was drawn as the game does its fighters, and shrinks it by `samples` each way to smooth the
/// edges. `inkWidth` is in pixels of the result.
Picture Shade(const Rasteriser& drawn, int samples, float inkWidth);

}  // namespace thornveil::bake
