#include "engine/physics/physics_3d.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

namespace thornveil::Physics3D {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();

/// When a point that starts at `offset` from a centre and moves by `velocity` comes within `radius` of it.
float EntryTime(Vec3 offset, Vec3 velocity, float radius) {
    const float speedSquared = glm::dot(velocity, velocity);
    const float approach = -glm::dot(offset, velocity);
    if (speedSquared < 1e-12f || approach <= 0) return kNever;

    const float nearestAt = approach / speedSquared;
    const Vec3 nearest = offset + velocity * nearestAt;
    const float depthSquared = radius * radius - glm::dot(nearest, nearest);
    return depthSquared < 0 ? kNever : nearestAt - std::sqrt(depthSquared / speedSquared);
}

/// How far a point outside the capsule goes along the unit vector `along` before it enters: through either end or
/// through the side.
float EntryDistance(Vec3 origin, Vec3 along, const Capsule& capsule) {
    const float ends = std::min(EntryTime(origin - capsule.from, along, capsule.radius),
                                EntryTime(origin - capsule.to, along, capsule.radius));
    const Vec3 axis = Normalized(capsule.to - capsule.from);
    const auto across = [axis](Vec3 v) { return v - axis * glm::dot(v, axis); };
    const float side = EntryTime(across(origin - capsule.from), across(along), capsule.radius);
    if (side < 0 || side >= ends) return ends;

    const float height = glm::dot(origin + along * side - capsule.from, axis);
    return height >= 0 && height <= glm::distance(capsule.from, capsule.to) ? side : ends;
}

bool Touches(Vec3 centre, float radius, const Capsule& capsule) {
    return glm::distance(centre, capsule.Spine(centre)) <= radius + capsule.radius;
}

bool Touches(Vec3 centre, float radius, const std::vector<Capsule>& capsules) {
    return std::ranges::any_of(capsules, [&](const Capsule& capsule) { return Touches(centre, radius, capsule); });
}

/// The box that a sphere sweeps, widened a little so that no rounding can leave out a capsule that it meets.
class SweptBox {
public:
    SweptBox(Vec3 from, Vec3 to, float radius)
        : low_(glm::min(from, to) - (radius + kSlack)), high_(glm::max(from, to) + (radius + kSlack)) {}

    /// False only for a capsule that lies wholly outside: one that the sphere can neither start in nor enter.
    bool Meets(const Capsule& capsule) const { return Meets(capsule.Low(), capsule.High()); }
    /// False only for a box that lies wholly outside, and so for everything in it.
    bool Meets(Vec3 low, Vec3 high) const {
        return glm::all(glm::lessThanEqual(low, high_)) && glm::all(glm::lessThanEqual(low_, high));
    }

private:
    static constexpr float kSlack = 1e-2f;
    Vec3 low_;
    Vec3 high_;
};

template <class Visit>
void ForEachShape(LayerMask layers, Visit visit) {
    HitShape::All().ForEach([&](HitShape& shape) {
        if (layers.Has(shape.Owner().layer)) visit(shape, shape.InWorld());
    });
}

enum class FromInside { Reported, Unseen };

std::vector<RaycastHit> Cast(const Ray& ray, float radius, float length, LayerMask layers, FromInside fromInside) {
    // Not `Normalized`: a blade that all but stands still sweeps a very short way, and that has a direction too.
    const float directionLength = glm::length(ray.direction);
    const Vec3 along = directionLength > 0 ? ray.direction / directionLength : Vec3(0);
    std::vector<RaycastHit> hits;
    const auto add = [&hits](const RaycastHit& hit) {
        hits.insert(std::ranges::upper_bound(hits, hit.distance, {}, &RaycastHit::distance), hit);
    };
    // Most parts lie far from the sweep, and the box tells so for less than the exact test.
    const bool bounded = length >= 0 && std::isfinite(length);
    const SweptBox swept(ray.origin, ray.origin + along * (bounded ? length : 0), radius);
    const auto near = [&](const Capsule& capsule) { return !bounded || swept.Meets(capsule); };
    ForEachShape(layers, [&](HitShape& shape, const PlacedCapsules& placed) {
        if (bounded && !swept.Meets(placed.low, placed.high)) return;
        const std::vector<Capsule>& capsules = placed.capsules;
        const auto startsIn = [&](const Capsule& capsule) {
            return near(capsule) && Touches(ray.origin, radius, capsule);
        };
        if (std::ranges::any_of(capsules, startsIn)) {
            if (fromInside == FromInside::Reported) add({RefTo(shape), RefTo(shape.Owner()), Vec3(0), -along, 0});
            return;
        }
        // The part that it meets first.
        float distance = kNever;
        const Capsule* met = nullptr;
        for (const Capsule& capsule : capsules) {
            if (!near(capsule)) continue;
            const float entry = EntryDistance(ray.origin, along, {capsule.from, capsule.to, capsule.radius + radius});
            if (entry < distance) std::tie(distance, met) = std::tuple(entry, &capsule);
        }
        if (!met || distance > length) return;

        const Vec3 centre = ray.origin + along * distance;
        const Vec3 normal = Normalized(centre - met->Spine(centre));
        add({RefTo(shape), RefTo(shape.Owner()), centre - normal * radius, normal, distance});
    });
    return hits;
}

std::optional<RaycastHit> First(const std::vector<RaycastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers) {
    return Cast(ray, radius, length, layers, FromInside::Reported);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers) {
    return First(SphereCastAll(ray, radius, length, layers));
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float length, LayerMask layers) {
    return Cast(ray, 0, length, layers, FromInside::Unseen);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers) {
    return First(RaycastAll(ray, length, layers));
}

std::vector<Ref<HitShape>> OverlapSphere(Vec3 centre, float radius, LayerMask layers) {
    std::vector<Ref<HitShape>> found;
    ForEachShape(layers, [&](HitShape& shape, const PlacedCapsules& placed) {
        if (Touches(centre, radius, placed.capsules)) found.emplace_back(shape);
    });
    return found;
}

}  // namespace thornveil::Physics3D
