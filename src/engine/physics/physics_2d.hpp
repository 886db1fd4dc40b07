#pragma once

#include <optional>

#include "engine/core/layer_mask.hpp"
#include "engine/physics/collider.hpp"

namespace thornveil {

/// Where a 2D cast met a collider. A cast that starts inside one meets it at distance 0.
struct Hit2D {
    Ref<Collider> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the solid 2D colliders, as they stand at this moment. A direction need not have unit length.
namespace Physics2D {

inline constexpr float kGravity = -9.81f;  ///< Along y, in units a second squared.

/// Lets two layers pass through each other for the rest of the run. Until then, every layer meets every layer.
void IgnoreLayerCollision(int first, int second);

/// A collider that the circle touches, or null.
Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers);
/// The nearest hit.
std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers);
std::optional<Hit2D> BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float length, LayerMask layers);

/// Between the nearest points of two colliders; zero or less when they overlap.
float Distance(const Collider& first, const Collider& second);

}  // namespace Physics2D

}  // namespace thornveil
