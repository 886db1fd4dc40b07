#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/roster.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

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
    /// The corners of the box, along the axes, that holds it.
    Vec3 Low() const { return glm::min(from, to) - radius; }
    Vec3 High() const { return glm::max(from, to) + radius; }
};

/// A shape's capsules in the world, and the box that holds them all: with none, one that holds nothing.
struct PlacedCapsules {
    std::vector<Capsule> capsules;
    Vec3 low{0};
    Vec3 high{0};
};

/// A 3D collider: what the casts of `Physics3D` can strike, on its object's layer. It pushes nothing, and costs
/// nothing until a cast asks for it, so it can sit on a bone. A cast meets it once, however many of its parts it
/// passes through.
class HitShape final : public Component {
public:
    /// From one object's origin to another's, such as a joint and the next, so that it bends with them. It lies on
    /// the plane z = the shape's own object's z, as a side-on camera sees it, however far the two stand toward or
    /// away from that camera.
    struct Span {
        Ref<Object> from;
        Ref<Object> to;
        float radius = 0;  ///< In world units.
    };

    explicit HitShape(const Capsule& local) : shape(local) {}
    explicit HitShape(std::vector<Span> parts) : parts_(std::move(parts)) {}

    Capsule shape;  ///< In the object's space, unless the shape is made of spans.
    const std::vector<Span>& Parts() const { return parts_; }

    /// Its capsules, the parts whose objects are gone left out. Worked out again only once something has moved, and
    /// good until the next call.
    const PlacedCapsules& InWorld() const;
    /// The ones that are switched on, oldest first.
    static Roster<HitShape>& All();

    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

private:
    void Place(std::vector<Capsule>& capsules) const;

    std::vector<Span> parts_;
    mutable PlacedCapsules placed_;
    mutable std::optional<std::uint64_t> placedAt_;  ///< `Object::Moves()` then.
    mutable Capsule placedShape_;
};

}  // namespace thornveil
