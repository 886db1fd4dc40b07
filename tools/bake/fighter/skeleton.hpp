#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace thornveil::bake {

/// What tells one fighter's skeleton from another's, in world units. The defaults make a figure 1.85 tall.
struct Proportions {
    float ankle = 0.08f;  ///< Height of the ankle above the sole.
    float shin = 0.43f;
    float thigh = 0.45f;
    float foot = 0.14f;      ///< From the ankle forward to the ball of the foot.
    float hipWidth = 0.20f;  ///< Between the hip joints.
    float torso = 0.56f;     ///< From the hip joints up to the base of the neck.
    float neck = 0.08f;
    float shoulderWidth = 0.40f;  ///< Between the shoulder joints.
    float upperArm = 0.31f;
    float lowerArm = 0.33f;    ///< From the elbow to the middle of the fist.
    float bladeStart = 0.08f;  ///< From the middle of the right fist to where the weapon begins to cut.
    float bladeLength = 1.0f;
    float offGrip = -0.13f;  ///< Where the left fist holds the weapon: from the right fist, toward the tip.
};

/// The bones that every fighter has, as indices into Skeleton::Bones(). A body's own bones follow them.
enum BoneId : int {
    kArmature,
    kHips,
    kSpine,
    kChest,
    kNeck,
    kHead,
    kLeftUpperArm,
    kLeftLowerArm,
    kLeftHand,
    kRightUpperArm,
    kRightLowerArm,
    kRightHand,
    kLeftUpperLeg,
    kLeftLowerLeg,
    kLeftFoot,
    kLeftToes,
    kRightUpperLeg,
    kRightLowerLeg,
    kRightFoot,
    kRightToes,
    kWeapon,
    kOffHand,
    kHumanoidBoneCount
};

/// How a bone of cloth or hair trails behind the body in play.
struct Spring {
    float stiffness = 40;  ///< Pull back to the modelled pose, per second squared.
    float damping = 6;     ///< Air drag, per second.
    float gravity = 1;     ///< Share of its weight that it feels.
    float wind = 0;        ///< Share of the breeze that it catches.
};

struct Bone {
    std::string name;
    int parent = -1;
    Vec3 position{0.0f};                    ///< At rest, in the model's space.
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< At rest, in the model's space.
    std::optional<Spring> spring;
};

/// The humanoid skeleton at rest: upright on y = 0, facing +z, right hand at +x (the camera's side in play), arms and
/// legs hanging straight down.
///
/// Every bone but "Weapon" rests unrotated. A hand bone sits in the middle of its fist and turns freely with what it
/// holds, so a fist is rigid on it and the forearm takes no weight from it. "Weapon" sits at mid-blade with its y axis
/// toward the tip and its z axis toward the edge: at rest it points forward, edge down. "OffHand" sits in the left
/// fist; a shield on it faces +z, and a dart points there.
class Skeleton {
public:
    explicit Skeleton(const Proportions& proportions = {});

    /// Adds a bone of the body's own, such as a link of a scarf, and returns its index.
    int Add(Bone bone);

    /// The index of the bone with that name.
    std::optional<int> Find(std::string_view name) const;

    /// Parents come before their children.
    const std::vector<Bone>& Bones() const { return bones_; }
    const Bone& operator[](int index) const { return bones_[index]; }
    const Proportions& Sizes() const { return sizes_; }

private:
    void AddArm(const std::string& side, float x);
    void AddLeg(const std::string& side, float x);

    Proportions sizes_;
    std::vector<Bone> bones_;
};

}  // namespace thornveil::bake
