/*
 * Places hit shapes in the world on demand and remembers the result. A cached placing holds while
 * the global count of object moves and the local capsule are unchanged. Otherwise the capsules are
 * rebuilt, from the local shape or from the spans, and the box around them is grown anew.
 */
#include "engine/physics/hit_shape.hpp"

#include <limits>

#include "engine/scene/engine.hpp"

namespace thornveil {

Capsule Capsule::Upright(Vec3 centre, float radius, float height) {
    // With height 2 and radius 0.5 the ends lie 0.5 above and below the centre. A height below
    // twice the radius gives a sphere, not a reversed line.
    const Vec3 reach(0, std::max(height / 2 - radius, 0.0f), 0);
    return {centre - reach, centre + reach, radius};
}

Vec3 Capsule::Spine(Vec3 point) const {
    const Vec3 line = to - from;
    const float lengthSquared = glm::dot(line, line);
    // A sphere has no line to divide by, so it answers with its centre.
    return lengthSquared == 0 ? from : Lerp(from, to, glm::dot(point - from, line) / lengthSquared);
}

const PlacedCapsules& HitShape::InWorld() const {
    const bool same =
        placedShape_.from == shape.from && placedShape_.to == shape.to && placedShape_.radius == shape.radius;
    if (placedAt_ == Object::Moves() && same) return placed_;

    // Reading a bone may pose the rest, which moves them: a result read across that is placed again next time.
    const std::uint64_t before = Object::Moves();
    Place(placed_.capsules);
    // The box starts inside out, so the first capsule sets both corners; with no capsules it stays
    // that way and meets no other box.
    placed_.low = Vec3(std::numeric_limits<float>::infinity());
    placed_.high = -placed_.low;
    for (const Capsule& capsule : placed_.capsules) {
        placed_.low = glm::min(placed_.low, capsule.Low());
        placed_.high = glm::max(placed_.high, capsule.High());
    }
    // An empty value equals no count, which forces the next call to place again.
    placedAt_ = Object::Moves() == before ? std::optional(before) : std::nullopt;
    placedShape_ = shape;
    return placed_;
}

void HitShape::Place(std::vector<Capsule>& capsules) const {
    capsules.clear();
    const Object& object = Owner();
    if (parts_.empty()) {
        const Mat4& world = object.WorldMatrix();
        // The longest matrix column is the largest axis scale; the capsule stays round and is
        // never too thin.
        const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
        capsules.push_back({object.ToWorld(shape.from), object.ToWorld(shape.to), shape.radius * scale});
        return;
    }
    const float plane = object.Position().z;
    const auto onPlane = [plane](const Object& end) { return Vec3(Vec2(end.Position()), plane); };
    for (const Span& part : parts_) {
        if (part.from && part.to) capsules.push_back({onPlane(*part.from), onPlane(*part.to), part.radius});
    }
}

Roster<HitShape>& HitShape::All() {
    return RunState<Roster<HitShape>>();
}

}  // namespace thornveil
