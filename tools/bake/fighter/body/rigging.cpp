#include "body/rigging.hpp"

#include <algorithm>
#include <array>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace thornveil::bake {
namespace {

// In world units.
constexpr float kJointReach = 0.09f;  ///< How far from a joint the bone beyond it still pulls.
constexpr float kDrapeAboveHips = 0.1f;
constexpr float kDrapeBelowHips = 0.13f;
constexpr float kDrapeSeam = 0.09f;  ///< Half the width of the strip that stretches between the legs.

constexpr float kDrapeOnShin = 0.6f;  ///< How much a hem below the knee hangs with the shin, not the thigh.

/// The bone that carries on from this one: its first child, or -1.
int NextBone(const Skeleton& skeleton, int bone) {
    const auto child = std::ranges::find(skeleton.Bones(), bone, &Bone::parent);
    return child == skeleton.Bones().end() ? -1 : static_cast<int>(child - skeleton.Bones().begin());
}

Vec3 Span(const Skeleton& skeleton, int bone) {
    const int next = NextBone(skeleton, bone);
    if (next >= 0) return skeleton[next].position - skeleton[bone].position;
    return skeleton[bone].position - skeleton[skeleton[bone].parent].position;
}

/// Whether the skin bends across a bone's joint with its parent. Shoulders and wrists turn too far for that: they
/// are modelled as balls that overlap.
bool BendsAt(int bone) {
    constexpr std::array kBallJoints{kHips, kNeck, kLeftUpperArm, kRightUpperArm, kLeftHand, kRightHand, kWeapon};
    return bone > kArmature && std::ranges::find(kBallJoints, bone) == kBallJoints.end();
}

int OppositeBone(const Skeleton& skeleton, int bone) {
    const std::string& name = skeleton[bone].name;
    if (name.starts_with("Left")) return skeleton.Find("Right" + name.substr(4)).value_or(bone);
    if (name.starts_with("Right")) return skeleton.Find("Left" + name.substr(5)).value_or(bone);
    return bone;
}

}  // namespace

Mat4 Anchor::Matrix() const {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
}

Anchor AnchorOn(const Skeleton& skeleton, int bone) {
    return {skeleton[bone].position, skeleton[bone].rotation, {{bone, 1}}};
}

Anchor AnchorAlong(const Skeleton& skeleton, int bone, float share) {
    Anchor anchor = AnchorOn(skeleton, bone);
    if (bone == kWeapon) {
        anchor.position += anchor.rotation * Vec3(0, (share - 0.5f) * skeleton.Sizes().bladeLength, 0);
        return anchor;
    }
    const Vec3 span = Span(skeleton, bone);
    anchor.position += span * share;

    const bool nearStart = share < 0.5f;
    const int joint = nearStart ? bone : NextBone(skeleton, bone);
    if (!BendsAt(joint)) return anchor;
    const float reach = std::min(kJointReach / glm::length(span), 0.5f);
    const float pull = 0.5f * (1 - (nearStart ? share : 1 - share) / reach);
    anchor.weights = Blend(anchor.weights, {{nearStart ? skeleton[bone].parent : joint, 1}}, pull);
    return anchor;
}

void DrapeOverLegs(const Skeleton& skeleton, float amount, Surface& surface) {
    const float hips = skeleton[kHips].position.y;
    const float knee = skeleton[kLeftLowerLeg].position.y;
    for (Surface::Point& point : surface.points) {
        const float onShin = kDrapeOnShin * glm::smoothstep(-kJointReach, kJointReach, knee - point.position.y);
        const Weights left = Blend({{kLeftUpperLeg, 1}}, {{kLeftLowerLeg, 1}}, onShin);
        const Weights right = Blend({{kRightUpperLeg, 1}}, {{kRightLowerLeg, 1}}, onShin);
        const Weights legs = Blend(left, right, glm::smoothstep(-kDrapeSeam, kDrapeSeam, point.position.x));
        const float onLegs = glm::smoothstep(-kDrapeAboveHips, kDrapeBelowHips, hips - point.position.y);
        point.weights = Blend(point.weights, legs, amount * onLegs);
    }
}

Surface Mirrored(const Skeleton& skeleton, Surface surface) {
    surface.Transform(glm::scale(Mat4(1), {-1, 1, 1}));
    for (Surface::Point& point : surface.points) {
        Weights opposite;
        for (const auto& [bone, share] : point.weights) opposite[OppositeBone(skeleton, bone)] = share;
        point.weights = std::move(opposite);
    }
    return surface;
}

}  // namespace thornveil::bake
