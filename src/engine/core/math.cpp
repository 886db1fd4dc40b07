/*
 * Builds rotations, damped motion and transforms on GLM, in degrees at the interface and radians
 * within. Directions that are zero, parallel or opposed have no unique answer, and the rotation
 * builders choose one for them.
 */
#include "engine/core/math.hpp"

#include <glm/gtc/quaternion.hpp>

namespace thornveil {

namespace {

Vec3 AnyPerpendicular(Vec3 direction) {
    // Crosses with z unless `direction` is nearly along it, where the product would vanish.
    // Expects a unit vector.
    return glm::normalize(glm::cross(direction, std::abs(direction.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
}

}  // namespace

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a `smoothTime` of zero from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = from - to;
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kRadiansPerDegree, glm::normalize(axis));
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Never negative, which keeps x within -90..90.
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    if (cosX < 1e-4f) return Vec3(x, std::atan2(-m[0][2], m[0][0]), 0) * kDegreesPerRadian;
    return Vec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])) * kDegreesPerRadian;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `forward` runs along `up`, so any sideways axis will do.
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposed directions the quaternion below shrinks to zero, so it is a half turn about any
    // perpendicular.
    if (cosine < -0.99999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising this halves the angle: a quarter turn has cosine 0 and gives w = 0.707, the
    // cosine of 45 degrees. A zero direction gives no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate at small angles, where an arc cosine does not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * kDegreesPerRadian;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace thornveil
