#pragma once

#include "motion/controls.hpp"

namespace thornveil::bake {

/// Moves the feet about their places so that, while on the ground, each stands still under a body that travels at the
/// gait's speed. One cycle is two steps: the left foot lands at its start, the right halfway.
void ApplyGait(Controls& controls, float time, float cycleSeconds, float legScale);

}  // namespace thornveil::bake
