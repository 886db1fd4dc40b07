#pragma once

#include "engine/core/math.hpp"

// Plane geometry. Angles are in degrees.
namespace thornveil::Extend_C {

/// The direction of the vector from `to` to `from`, -180 to 180.
float Angle(Vec2 from, Vec2 to);
inline float Vector2Angle(Vec2 form, Vec2 to) {
    return Angle(form, to);
}
/// The direction of a vector, above -180 and up to 180.
float Angle(Vec2 Data);

Vec2 GetAngleVector(float a);
Vec2 GetRoundEdgePoint(float angle, float r);
float Distance(float root, float value);

/// Moves each axis by at most its own `maxDelta`.
void MoveTowards(Vec3& value, Vec3 target, Vec3 maxDelta);

}  // namespace thornveil::Extend_C

namespace thornveil::Extend_A {

/// Returns the number of points in which two circles meet. With one, both outputs hold it; with none, both are NaN.
int FindCircleCircleIntersections(Vec2 c0, float r0, Vec2 c1, float r1, Vec2& intersection1, Vec2& intersection2);

}  // namespace thornveil::Extend_A
