#pragma once

#include "signal.hpp"

namespace thornveil::bake {

/// The echo that the valley gives back to `dry`, without the sound itself. It dies away in `ring` seconds, and is
/// that much longer than `dry`.
Stereo Reverberate(const Signal& dry, float ring);

}  // namespace thornveil::bake
