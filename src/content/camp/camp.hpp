#pragma once

#include "engine/scene/object.hpp"

namespace thornveil {

/// The colour of the mist below the sky's picture. A camera that looks at the camp has it as its background.
inline constexpr Color kCampMist = Color::FromHex(0xb9ccd0);

/// Builds all that is seen of the camp, as the resource "Camp/Layout" lays it out, around the origin. Nothing of it is
/// solid: the floor and the walls belong to the level.
Object& BuildCamp();

}  // namespace thornveil
