#pragma once

#include "engine/core/math.hpp"
#include "engine/core/roster.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// All the points within `radius` of the line from `from` to `to`: a sphere when the two coincide.
struct Capsule {
    Vec3 from{0};
    Vec3 to{0};
    float radius = 0;

    static Capsule Sphere(Vec3 centre, float radius) { return {centre, centre, radius}; }
    /// `height` includes the rounded ends.
    static Capsule Upright(Vec3 centre, float radius, float height);

    /// The point of its line that is nearest to `point`.
    Vec3 Spine(Vec3 point) const;
};

/// A 3D collider: what the casts of `Physics3D` can strike, on its object's layer. It pushes nothing, and costs
/// nothing until a cast asks for it, so it can sit on a bone.
class HitShape final : public Component {
public:
    explicit HitShape(const Capsule& local) : shape(local) {}

    Capsule shape;  ///< In the object's space.

    Capsule InWorld() const;
    /// The ones that are switched on, oldest first.
    static Roster<HitShape>& All();

    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }
};

}  // namespace thornveil
