#pragma once

#include <optional>
#include <vector>

#include "engine/core/layer_mask.hpp"
#include "engine/physics/hit_shape.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0};  ///< Of any length; zero goes nowhere.
};

/// Where a 3D cast met a hit shape.
struct RaycastHit {
    Ref<HitShape> collider;
    Ref<Object> object;  ///< The one that carries the shape.
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Questions to the hit shapes, as they stand at this moment. Hits come nearest first, and among equals the shape
/// that was switched on first.
namespace Physics3D {

/// A sphere that starts inside a shape reports it, at zero length too: at distance 0, with the point (0, 0, 0) and
/// the normal against the direction.
std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers);

/// A ray does not see a shape that it starts inside.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask layers);
std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers);

std::vector<Ref<HitShape>> OverlapSphere(Vec3 centre, float radius, LayerMask layers);

}  // namespace Physics3D

}  // namespace thornveil
