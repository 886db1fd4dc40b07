/*
 * Measures how convex pieces lie to each other: the gap between two, whether they overlap, and how
 * far one can travel before it touches another. Box2D's distance routine does the exact work, and
 * cheap bounding boxes rule out distant pairs first. Both pieces must be in the same space,
 * because they are compared with identity transforms.
 */
#include "engine/physics/outline.hpp"

#include <box2d/b2_distance.h>

#include "engine/physics/box2d.hpp"

namespace thornveil {

namespace {

// `Sweep` closes in from outside and may never reach a gap of exactly zero, so anything nearer
// than this counts as touching.
constexpr float kTouchingDistance = 1e-4f;
constexpr int kMostSweepRounds = 20;

b2DistanceProxy ProxyOf(const Piece& piece, std::array<b2Vec2, 4>& storage) {
    std::ranges::transform(piece.points, storage.begin(), ToBox2D);
    b2DistanceProxy proxy;
    // The proxy keeps a pointer to the points, so `storage` must outlive it. Its radius is zero
    // because `GapBetween` subtracts the radii itself.
    proxy.Set(storage.data(), piece.count, 0);
    return proxy;
}

b2AABB BoundsOf(const Piece& piece) {
    Vec2 low = piece.points[0];
    Vec2 high = low;
    for (int i = 1; i < piece.count; ++i) {
        low = glm::min(low, piece.points[i]);
        high = glm::max(high, piece.points[i]);
    }
    return {ToBox2D(low - piece.radius), ToBox2D(high + piece.radius)};
}

}  // namespace

Piece Piece::Box(Vec2 centre, Vec2 size) {
    const Vec2 low = centre - size / 2.0f;
    const Vec2 high = centre + size / 2.0f;
    return {{low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}, 4};
}

Piece Piece::Placed(Vec2 position, float radians) const {
    // These are the turned x and y axes. A quarter turn makes them (0, 1) and (-1, 0), so the
    // point (2, 1) goes to (-1, 2) before the move.
    const Vec2 right = radians == 0 ? Vec2(1, 0) : Vec2(std::cos(radians), std::sin(radians));
    const Vec2 up(-right.y, right.x);
    Piece placed = *this;
    for (int i = 0; i < count; ++i) placed.points[i] = position + right * points[i].x + up * points[i].y;
    return placed;
}

Gap GapBetween(const Piece& first, const Piece& second) {
    std::array<b2Vec2, 4> firstPoints;
    std::array<b2Vec2, 4> secondPoints;
    b2DistanceInput input{.proxyA = ProxyOf(first, firstPoints), .proxyB = ProxyOf(second, secondPoints)};
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    b2SimplexCache cache{};
    b2DistanceOutput output{};
    b2Distance(&output, &cache, &input);

    const Vec2 normal = Normalized(FromBox2D(output.pointA - output.pointB));
    // Two circles of radius 1 with centres 1.5 apart give 1.5 - 1 - 1 = -0.5.
    return {output.distance - first.radius - second.radius, FromBox2D(output.pointB) + normal * second.radius, normal};
}

bool Overlap(const Piece& piece, const Outline& outline) {
    const b2AABB bounds = BoundsOf(piece);
    return std::ranges::any_of(outline, [&](const Piece& other) {
        return b2TestOverlap(bounds, BoundsOf(other)) && GapBetween(piece, other).distance < kTouchingDistance;
    });
}

std::optional<Gap> Sweep(const Piece& moving, Vec2 direction, float length, const Piece& target) {
    // An infinite length times a zero component is not a number and would spoil the bounds, so
    // such a sweep goes straight to the rounds.
    if (length >= 0 && std::isfinite(length)) {
        // Far outside the box that it sweeps, the target cannot be met: that costs less to tell than the first gap.
        constexpr float kSlack = 1e-2f;
        const b2AABB start = BoundsOf(moving);
        const b2AABB end = BoundsOf(moving.Placed(direction * length));
        b2AABB swept;
        swept.Combine(start, end);
        swept.lowerBound -= b2Vec2(kSlack, kSlack);
        swept.upperBound += b2Vec2(kSlack, kSlack);
        if (!b2TestOverlap(swept, BoundsOf(target))) return std::nullopt;
    }
    // Both are convex, so nothing can be met before the line through the nearest point: advance to it and look again.
    float travelled = 0;
    // A piece that touches at the start reports this one. Later hits report the normal of the
    // round before, since the nearest points all but coincide at contact and give no reliable
    // direction.
    Vec2 normal = -direction;
    for (int round = 0; round < kMostSweepRounds && travelled <= length; ++round) {
        const Gap gap = GapBetween(moving.Placed(direction * travelled), target);
        if (gap.distance < kTouchingDistance) return Gap{travelled, gap.point, normal};

        normal = gap.normal;
        // The share of each unit travelled that closes the gap. With direction (1, 0) and normal
        // (-0.5, 0.87) it is 0.5, so a gap of 1 allows an advance of 2. At zero or less the piece
        // slides past or moves away, and can never meet the target.
        const float closing = -glm::dot(direction, normal);
        if (closing <= 0) break;
        travelled += gap.distance / closing;
    }
    return std::nullopt;
}

}  // namespace thornveil
