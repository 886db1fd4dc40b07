#pragma once

#include <vector>

#include "engine/core/json.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// Makes the holder "Cages". Child 0 of each of its children is a cage that swings on a chain: a body and a sprite.
void BuildCages(const Json& layout, Object& camp);

/// The pictures that a cage can have.
std::vector<Sprite> CageSprites();

}  // namespace thornveil
