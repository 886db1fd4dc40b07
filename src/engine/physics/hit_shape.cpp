#include "engine/physics/hit_shape.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

Capsule Capsule::Upright(Vec3 centre, float radius, float height) {
    const Vec3 reach(0, std::max(height / 2 - radius, 0.0f), 0);
    return {centre - reach, centre + reach, radius};
}

Vec3 Capsule::Spine(Vec3 point) const {
    const Vec3 line = to - from;
    const float lengthSquared = glm::dot(line, line);
    return lengthSquared == 0 ? from : Lerp(from, to, glm::dot(point - from, line) / lengthSquared);
}

Capsule HitShape::InWorld() const {
    const Object& object = Owner();
    const Mat4& world = object.WorldMatrix();
    const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    return {object.ToWorld(shape.from), object.ToWorld(shape.to), shape.radius * scale};
}

Roster<HitShape>& HitShape::All() {
    return RunState<Roster<HitShape>>();
}

}  // namespace thornveil
