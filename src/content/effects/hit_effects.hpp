#pragma once

namespace thornveil {

/// Registers the templates of the sparks that blows throw: "Hit_Blue", "Hit_Red", "Hit_Yellow" and "VFX_1".
void AddHitEffects();

}  // namespace thornveil
