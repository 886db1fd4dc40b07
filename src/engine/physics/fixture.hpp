#pragma once

#include "engine/physics/box2d.hpp"
#include "engine/physics/outline.hpp"

// For the source files of this room only.

namespace thornveil {

class Collider;

b2Fixture* AddFixture(b2Body& host, const Piece& piece, Collider& collider);
/// `piece` is of the kind that the fixture was made from.
void Reshape(b2Fixture& fixture, const Piece& piece);
Collider& ColliderOf(b2Fixture& fixture);

}  // namespace thornveil
