/*
 * Lays out the rest pose from a fighter's proportions, adding up lengths from the floor for the
 * legs and torso and hanging the arms down from the shoulders. A bone's index is simply its turn
 * in the calls to Add, so the constructor's order, including the order inside AddArm and AddLeg,
 * must match BoneId. Later bones also read the positions of earlier ones.
 */
#include "skeleton.hpp"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace thornveil::bake {
namespace {

// Heights along the torso, as shares of its length.
constexpr float kSpineShare = 0.2f;
constexpr float kChestShare = 0.55f;
constexpr float kShoulderShare = 0.9f;

constexpr float kToeHeight = 0.03f;

}  // namespace

Skeleton::Skeleton(const Proportions& proportions) : sizes_(proportions) {
    const float hips = sizes_.ankle + sizes_.shin + sizes_.thigh;
    Add({"Armature"});
    Add({"Hips", kArmature, {0.0f, hips, 0.0f}});
    Add({"Spine", kHips, {0.0f, hips + sizes_.torso * kSpineShare, 0.0f}});
    Add({"Chest", kSpine, {0.0f, hips + sizes_.torso * kChestShare, 0.0f}});
    Add({"Neck", kChest, {0.0f, hips + sizes_.torso, 0.0f}});
    Add({"Head", kNeck, {0.0f, hips + sizes_.torso + sizes_.neck, 0.0f}});
    AddArm("Left", -sizes_.shoulderWidth / 2);
    AddArm("Right", sizes_.shoulderWidth / 2);
    AddLeg("Left", -sizes_.hipWidth / 2);
    AddLeg("Right", sizes_.hipWidth / 2);

    // The blade's middle lies ahead of the fist: with the defaults, 0.08 + 1.0 / 2 = 0.58 along z.
    // The quarter turn about x then carries the weapon's y axis onto +z and its z axis onto -y.
    const Vec3 toMidBlade{0.0f, 0.0f, sizes_.bladeStart + sizes_.bladeLength / 2};
    const Quat pointingForward = glm::angleAxis(glm::radians(90.0f), Vec3{1.0f, 0.0f, 0.0f});
    Add({"Weapon", kRightHand, bones_[kRightHand].position + toMidBlade, pointingForward});
    Add({"OffHand", kLeftHand, bones_[kLeftHand].position});
}

int Skeleton::Add(Bone bone) {
    bones_.push_back(std::move(bone));
    return static_cast<int>(bones_.size()) - 1;
}

std::optional<int> Skeleton::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones_, name, &Bone::name);
    if (found == bones_.end()) return std::nullopt;
    return static_cast<int>(found - bones_.begin());
}

void Skeleton::AddArm(const std::string& side, float x) {
    // Needs the hips in place already. With the defaults they are at 0.96, so the shoulder is at
    // 0.96 + 0.56 * 0.9 = 1.464 and the hand at 0.824.
    const float shoulder = bones_[kHips].position.y + sizes_.torso * kShoulderShare;
    const int upper = Add({side + "UpperArm", kChest, {x, shoulder, 0.0f}});
    const int lower = Add({side + "LowerArm", upper, {x, shoulder - sizes_.upperArm, 0.0f}});
    Add({side + "Hand", lower, {x, shoulder - sizes_.upperArm - sizes_.lowerArm, 0.0f}});
}

void Skeleton::AddLeg(const std::string& side, float x) {
    const int upper = Add({side + "UpperLeg", kHips, {x, bones_[kHips].position.y, 0.0f}});
    const int lower = Add({side + "LowerLeg", upper, {x, sizes_.ankle + sizes_.shin, 0.0f}});
    const int foot = Add({side + "Foot", lower, {x, sizes_.ankle, 0.0f}});
    Add({side + "Toes", foot, {x, kToeHeight, sizes_.foot}});
}

}  // namespace thornveil::bake
