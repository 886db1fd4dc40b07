#pragma once

#include <vector>

#include "engine/core/json.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"

// Reads the entries of the camp's layout, which explains them.

namespace thornveil {

/// The sorting order of the scenery, behind the fighters and everything that they cause.
inline constexpr int kSceneryOrder = -10;

/// The cells of an entry's picture, from left to right.
std::vector<Sprite> ReadSprites(const Json& entry);
/// Gives a renderer the entry's first cell, material, tint and order.
void Dress(SpriteRenderer& renderer, const Json& entry);

/// The points of the entry's list `key`, with its rows spelt out. None when there is no such list.
std::vector<Vec3> ReadPlaces(const Json& entry, std::string_view key);
/// Makes an object that shows the entry, with its parts and the light of its lamps.
Object& PlaceProp(const Json& entry, Vec3 place, Object& parent);
/// The same for an entry that is at one place only.
Object& PlaceProp(const Json& entry, Object& parent);

}  // namespace thornveil
