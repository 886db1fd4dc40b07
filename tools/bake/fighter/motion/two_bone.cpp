/*
 * Places the middle joint of a limb by the law of cosines, then turns each bone to lie along its
 * own segment. Both bones share one hinge as their x axis, so the limb bends in a single plane.
 */
#include "motion/two_bone.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace thornveil::bake {
namespace {

constexpr float kTiny = 1e-4f;

Vec3 Direction(const Vec3& vector, const Vec3& fallback) {
    return glm::length(vector) > kTiny ? glm::normalize(vector) : fallback;
}

Quat Along(const Vec3& bone, const Vec3& hinge) {
    const Vec3 up = -glm::normalize(bone);
    return glm::normalize(glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up))));
}

}  // namespace

LimbRotations SolveTwoBones(const Vec3& span, float upperLength, float lowerLength, const Vec3& pole, Bends bends) {
    const Vec3 along = Direction(span, {0.0f, -1.0f, 0.0f});
    const Vec3 out = Direction(pole - along * glm::dot(pole, along), {0.0f, 0.0f, 1.0f});
    const float distance =
        std::clamp(glm::length(span), std::abs(upperLength - lowerLength) + kTiny, upperLength + lowerLength);

    // Distance along the span to the foot of the middle joint's perpendicular. Bones of 0.45 and
    // 0.43 over 0.8 give 0.411, which leaves the joint about 0.183 out toward the pole.
    const float run = (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance);
    const Vec3 middle = along * run + out * std::sqrt(std::max(upperLength * upperLength - run * run, 0.0f));
    const Vec3 hinge = bends == Bends::Backward ? glm::cross(out, along) : glm::cross(along, out);
    return {Along(middle, hinge), Along(along * distance - middle, hinge)};
}

}  // namespace thornveil::bake
