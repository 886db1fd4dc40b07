#pragma once

#include "engine/core/json.hpp"
#include "signal.hpp"

namespace thornveil::bake {

/// Performs a score, which assets/sound/music/camp.json explains. What still rings at the end is laid over the
/// beginning, so the piece loops without a seam.
Stereo RenderScore(const Json& score, const Json& workshop, Noise& noise);

}  // namespace thornveil::bake
