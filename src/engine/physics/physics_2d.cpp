/*
 * Answers 2D queries by walking the run's colliders and testing their outlines piece by piece,
 * without asking Box2D's world. Outlines are read at the time of the call, so a collider moved or
 * resized since the last step counts as it is now. Casts all come down to sweeping one piece and
 * keeping the nearest hit.
 */
#include "engine/physics/physics_2d.hpp"

#include <limits>

#include "engine/physics/simulation.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil::Physics2D {

namespace {

template <class Visit>
void ForEachSolid(LayerMask layers, Visit visit) {
    RunState<Simulation>().colliders.ForEach([&](Collider& collider) {
        // Layer, trigger and in-play checks come first, so no outline is built for a collider that
        // cannot count.
        if (layers.Has(collider.Owner().layer) && !collider.isTrigger && collider.IsInPlay()) visit(collider);
    });
}

std::optional<Hit2D> Cast(const Piece& moving, Vec2 direction, float length, LayerMask layers) {
    const Vec2 along = Normalized(direction);
    std::optional<Hit2D> nearest;
    ForEachSolid(layers, [&](Collider& collider) {
        for (const Piece& piece : collider.WorldOutline()) {
            const auto met = Sweep(moving, along, length, piece);
            // At equal distances the collider visited first is kept.
            if (met && (!nearest || met->distance < nearest->distance)) {
                nearest = Hit2D{RefTo(collider), met->point, met->normal, met->distance};
            }
        }
    });
    return nearest;
}

}  // namespace

void IgnoreLayerCollision(int first, int second) {
    RunState<Simulation>().IgnoreLayers(first, second);
}

Collider* OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    Collider* found = nullptr;
    ForEachSolid(layers, [&](Collider& collider) {
        // The walk cannot stop early, so `found` skips the remaining tests. The result is the
        // first match in the list's order, not the nearest.
        if (!found && Overlap(Piece::Circle(centre, radius), collider.WorldOutline())) found = &collider;
    });
    return found;
}

std::optional<Hit2D> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    // A circle of radius 0 is a single point, so a ray is swept like any other piece.
    return Cast(Piece::Circle(origin, 0), direction, length, layers);
}

std::optional<Hit2D> BoxCast(Vec2 origin, Vec2 size, float degrees, Vec2 direction, float length, LayerMask layers) {
    // The box is built about the origin so that it turns about its own centre before it moves to
    // `origin`.
    return Cast(Piece::Box({}, size).Placed(origin, degrees * kRadiansPerDegree), direction, length, layers);
}

float Distance(const Collider& first, const Collider& second) {
    const Outline& firstOutline = first.WorldOutline();
    const Outline& secondOutline = second.WorldOutline();
    // This is also the answer when either outline has no pieces, as with an edge of fewer than two
    // points.
    float nearest = std::numeric_limits<float>::infinity();
    for (const Piece& a : firstOutline) {
        for (const Piece& b : secondOutline) nearest = std::min(nearest, GapBetween(a, b).distance);
    }
    return nearest;
}

}  // namespace thornveil::Physics2D
