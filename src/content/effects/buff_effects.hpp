#pragma once

#include <vector>

#include "engine/render/sprite.hpp"

namespace thornveil {

/// The templates that the "effects" table of the global settings names.
void AddBuffEffects();
/// Loads what they draw, so that none of it holds up a fight at its first use.
void LoadBuffEffects();
/// What rises over the hero: for a new buff, and for a new level.
std::vector<Sprite> BuffSigns();

}  // namespace thornveil
