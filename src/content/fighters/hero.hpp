#pragma once

#include "engine/scene/object.hpp"

namespace thornveil {

/// Builds the hero with his hub, combat and input. The scene must have a HUD and a camera rig too.
Object& BuildHero();

}  // namespace thornveil
