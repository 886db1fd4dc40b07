#pragma once

#include "engine/core/curve.hpp"
#include "engine/core/math.hpp"

namespace thornveil {

class Body;

// Every push in the game moves a body by a distance. The launch speed that slides that far under drag comes from
// the inertia table, which is measured when the assets are baked.
namespace Extend_C {

inline constexpr float StopBaseForce = 2;  ///< The speed under which a body counts as stopped.
inline constexpr float kSlideCap = 2.3f;   ///< The usual limit on how much of a slide a push makes up for.

/// Launch speed to slide distance. A missing table is logged once, and then nothing moves.
const Curve& F_D();
/// Slide distance to launch speed.
const Curve& D_F();
/// Distance to speed, from the second table, and the longest distance in it.
const Curve& dashCurve();
float dashCurveMaxDistance();

/// Replaces the body's velocity with the one that slides it `distance`. A negative one is logged and stops it.
void AddFixedDistanceForce(Body& body, float distance, bool right);
/// `vector` is not normalised: its length scales the launch.
void AddFixedDistanceForce(Body& body, Vec2 vector, float distance);
/// Pushes `A`, adding what `B` will still slide, up to `max` either way. The two may be the same body.
void AddFixedDistanceForce(Body& A, const Body& B, float distance, bool right, float max);

/// How far the body will still slide; positive to the right, unless `abs` is set.
float GetDashDistance(const Body& body, bool abs);
/// Whether it has settled: not rising, not plunging, and no faster sideways than `force`.
bool IsStop(const Body& body, float force = StopBaseForce);

/// Which way a guard against a blow at `angle`, -1 to 1, shakes the camera. The facing makes no difference.
Vec2 GetParryingVector(float angle, bool right);

/// Launches by the drag formula instead of the table: the first as an impulse toward +x, the second as a velocity.
void AddDistanceForce(Body& body, float distance);
void AddDistanceForce(Body& body, Vec2 vector, float distance);

}  // namespace Extend_C

}  // namespace thornveil
