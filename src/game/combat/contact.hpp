#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.hpp"
#include "game/combat/hit_type.hpp"

namespace thornveil {

class Animator;
class CombatModule;
class Detection_Ray;

/// Where a blow is seen to land. Bodies move on the x-y plane and the camera looks along z, so what meets is
/// judged as it is seen: in x and y alone.
namespace Contact {

struct Segment {
    Vec3 from{0};
    Vec3 to{0};
};

/// The nearest pair of points of two segments, as seen: the first on `a`, the second on `b`.
std::pair<Vec3, Vec3> Nearest(const Segment& a, const Segment& b);
/// Of `a`'s points, the one seen nearest to any of `others`, with that distance; `a`'s middle when there are none.
std::pair<Vec3, float> NearestTo(const Segment& a, std::span<const Segment> others);

/// From hilt to tip.
Segment Blade(const Detection_Ray& blade);
/// The blade that a model holds, from hilt to tip: an afterimage's, which strikes with no detection of its own.
std::optional<Segment> HeldBlade(const Animator& model);
/// What struck `struck` along a ray from `origin` that met him at `point`: the blade itself when it reaches the
/// point or him, else the ray's line, which is a flash or a cut of its own, or the whole path of a blade that swept
/// far in one step.
Segment Striking(const Detection_Ray& blade, Vec3 origin, Vec3 point, const CombatModule& struck);
/// Every blade and shield that the fighter holds.
std::vector<Segment> Blades(const CombatModule& fighter);
/// Each bone of his skeleton from its joint to the next, the weapon's mounts left out, and into the flesh of those
/// that blades strike and that have no next, such as the head.
std::vector<Segment> Body(const CombatModule& fighter);

/// What a blow met, as it stood when the blow reached it: taken before the answer turns, hurts or moves anyone.
struct Meeting {
    Segment striking;
    Segment before;  ///< The striking blade at the step before; the same as `striking` for what does not sweep.
    std::vector<Segment> body;
    std::vector<Segment> guards;
};
/// What `blade` meets in `struck` along a ray from `origin` that met him at `point`, as `Striking` tells it.
Meeting Meets(const Detection_Ray& blade, Vec3 origin, Vec3 point, const CombatModule& struck);
/// Where an answer to the blow is seen. A guarded, parried or broken blow is seen where its blade first came within
/// reach of the guard as it swept through its step, for a blade that meets a guard in a step may already be turned
/// away, or past, in the frame that shows it; one that passes nearer his body than his guard, where it first came
/// within reach of the body, as a hit is.
Vec3 WhereItLands(const Meeting& meeting, HitType answer);

/// A hit is seen where `striking` passes nearest to the struck fighter's body, halfway between the blade and the
/// skin when it does not quite reach; a guarded, parried or broken blow where it meets his own blades, unless it
/// passes nearer his body than them, and then as a hit is.
Vec3 WhereItLands(const Segment& striking, const CombatModule& struck, HitType answer);
Vec3 WhereItLands(const Detection_Ray& striking, const CombatModule& struck, HitType answer);
/// Where the nearest of one fighter's blades and the other's pass nearest each other: a clash between them.
Vec3 WhereBladesMeet(const CombatModule& one, const CombatModule& other);

}  // namespace Contact

}  // namespace thornveil
