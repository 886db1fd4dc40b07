/*
 * Converts between directions and angles, moves vectors axis by axis and intersects circles. The
 * functions hold no state. The circle test sorts out the touching and the non-meeting cases first,
 * so that its general formula runs only where it can divide by the distance.
 */
#include "game/data/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thornveil {

float Extend_C::Angle(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.y - to.y, from.x - to.x));
}

float Extend_C::Angle(Vec2 Data) {
    // The sign of y is put back afterwards, so a y of negative zero with a negative x gives 180
    // and not -180.
    const float unsignedAngle = glm::degrees(std::atan2(std::abs(Data.y), Data.x));
    return Data.y < 0 ? -unsignedAngle : unsignedAngle;
}

Vec2 Extend_C::GetAngleVector(float a) {
    return {std::cos(glm::radians(a)), std::sin(glm::radians(a))};
}

Vec2 Extend_C::GetRoundEdgePoint(float angle, float r) {
    return GetAngleVector(angle) * r;
}

float Extend_C::Distance(float root, float value) {
    return std::abs(root - value);
}

void Extend_C::MoveTowards(Vec3& value, Vec3 target, Vec3 maxDelta) {
    // The namespace must be spelled out: a bare MoveTowards would find this function and hide the
    // one for single numbers.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = thornveil::MoveTowards(value[axis], target[axis], maxDelta[axis]);
}

int Extend_A::FindCircleCircleIntersections(Vec2 c0, float r0, Vec2 c1, float r1, Vec2& intersection1,
                                            Vec2& intersection2) {
    constexpr float kTouching = 0.00001f;
    const Vec2 between = c1 - c0;
    const float d = glm::length(between);

    if (std::abs(d - (r0 + r1)) < kTouching) {
        intersection1 = intersection2 = c0 + between * std::clamp(r0 / (r0 + r1), 0.f, 1.f);
        return 1;
    }
    // Too far apart, one inside the other, or the same circle twice. Equal centres end here or
    // above, so d is not 0 below.
    if (d > r0 + r1 || d < std::abs(r0 - r1) || (r0 == r1 && d == 0)) {
        intersection1 = intersection2 = Vec2(std::numeric_limits<float>::quiet_NaN());
        return 0;
    }

    // With radii of 5 around (0, 0) and (8, 0), alongAxis is 64 / 16 = 4 and offAxis is 3, which
    // gives (4, -3) and (4, 3).
    const float alongAxis = (r0 * r0 - r1 * r1 + d * d) / (2 * d);
    const float offAxis = std::sqrt(std::max(r0 * r0 - alongAxis * alongAxis, 0.f));
    const Vec2 foot = c0 + between * (alongAxis / d);
    const Vec2 across = Vec2(between.y, -between.x) * (offAxis / d);
    intersection1 = foot + across;
    intersection2 = foot - across;
    return 2;
}

}  // namespace thornveil
