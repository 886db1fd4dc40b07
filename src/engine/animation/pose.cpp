/*
 * Blends poses bone by bone, linearly for position and scale.
 */
#include "engine/animation/pose.hpp"

namespace thornveil {

Quat BlendRotations(const Quat& from, const Quat& to, float weight) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign of `to`.
    return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

void BlendInto(Pose& pose, const Pose& other, float weight) {
    for (size_t i = 0; i < pose.size(); ++i) {
        pose[i].position = glm::mix(pose[i].position, other[i].position, weight);
        pose[i].rotation = BlendRotations(pose[i].rotation, other[i].rotation, weight);
        pose[i].scale = glm::mix(pose[i].scale, other[i].scale, weight);
    }
}

}  // namespace thornveil
