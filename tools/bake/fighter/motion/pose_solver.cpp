#include "motion/pose_solver.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "motion/two_bone.hpp"

#include <glm/gtc/quaternion.hpp>

namespace thornveil::bake {
namespace {

const Vec3 kSide{1.0f, 0.0f, 0.0f};
const Vec3 kUp{0.0f, 1.0f, 0.0f};
const Vec3 kAhead{0.0f, 0.0f, 1.0f};

constexpr float kLongestReach = 0.995f;  // Share of a limb's length: a joint that locks straight pops.
constexpr float kFootSpread = 0.03f;
constexpr float kAirborneHeight = 0.15f;  // From here on a foot hangs from its shin.
constexpr float kHangingToeDegrees = 25.0f;
constexpr float kHeelRiseStart = 0.3f;  // A foot this far behind the hips starts to roll onto its ball.
constexpr float kHeelRiseDegreesPerUnit = 85.0f;
constexpr float kHighestHeelDegrees = 48.0f;
constexpr float kPelvisDegreesPerStride = 16.0f;
constexpr float kLowestHand = 0.05f;
constexpr float kLowestTip = 0.02f;
constexpr int kGripPasses = 6;
constexpr float kSurfaceClearance = 0.004f;  // Of the outline, so that blending between samples stays clear too.
constexpr int kFloorPasses = 8;
constexpr float kTiltStepDegrees = 3.0f;
constexpr int kTiltSteps = 60;         // Up to a half turn.
constexpr float kClothWeight = 0.01f;  // A point hung this much on cloth moves with it.

/// How far above the floor the joints that can touch it must stay.
constexpr std::pair<BoneId, float> kClearances[] = {
    {kHips, 0.12f},     {kChest, 0.13f},     {kHead, 0.12f},     {kLeftLowerLeg, 0.05f}, {kRightLowerLeg, 0.05f},
    {kLeftFoot, 0.04f}, {kRightFoot, 0.04f}, {kLeftToes, 0.02f}, {kRightToes, 0.02f}};

/// Tips "up" toward "ahead".
Quat Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kSide);
}

/// Turns "ahead" toward the camera.
Quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

Vec3 KeepWithin(const Vec3& point, const Vec3& centre, float radius) {
    const float distance = glm::distance(point, centre);
    return distance <= radius ? point : glm::mix(centre, point, radius / distance);
}

struct Leg {
    BoneId upper;  // The shin, the foot and the toes follow it.
    Channel forward;
    float side;
};
constexpr Leg kLegs[] = {{kLeftUpperLeg, kLeftFootForward, -1.0f}, {kRightUpperLeg, kRightFootForward, 1.0f}};

class Solver {
public:
    Solver(const Skeleton& skeleton, const Controls& controls)
        : skeleton_(skeleton), sizes_(skeleton.Sizes()), controls_(controls), legScale_(LegScale(skeleton)) {}

    Solver(const Skeleton& skeleton, const Controls& controls, const Outline* outline) : Solver(skeleton, controls) {
        outline_ = outline;
    }

    /// What still lies under the floor after a pass lifts the whole body for the next.
    SolvedPose Solve() {
        for (int pass = 0; pass < kFloorPasses; ++pass) {
            SolveOnce();
            const float depth = Depth(kHips, kHumanoidBoneCount);
            if (depth <= 0.0f) break;
            bodyLift_ += depth;
        }
        return pose_;
    }

private:
    void SolveOnce() {
        pose_.positions.fill(Vec3{0.0f});
        pose_.rotations.fill(Pitch(0.0f));
        PlacePelvis();
        PlaceSpine();
        for (const Leg& leg : kLegs) PlaceLeg(leg);
        TurnWholeBody();
        PlaceWeaponArm();
        PlaceOffArm();
    }

    /// How far the outline of bones [first, last) must rise to clear the floor, 0 if it does.
    float Depth(int first, int last) const {
        if (!outline_) return 0.0f;
        float lowest = kSurfaceClearance;
        for (int bone = first; bone < last; ++bone) {
            for (const Outline::Point& point : outline_->points[bone]) {
                float height = 0.0f;
                for (size_t j = 0; j < point.bones.size(); ++j) {
                    const int carrier = point.bones[j];
                    height +=
                        point.weights[j] * (pose_.positions[carrier] + pose_.rotations[carrier] * point.offsets[j]).y;
                }
                lowest = std::min(lowest, height);
            }
        }
        return kSurfaceClearance - lowest;
    }

    /// Where a bone's joint is, given its parent's pose.
    Vec3 Joint(int bone) const {
        const int parent = skeleton_[bone].parent;
        return pose_.positions[parent] +
               pose_.rotations[parent] * (skeleton_[bone].position - skeleton_[parent].position);
    }

    void Place(int bone, const Quat& rotation) {
        pose_.positions[bone] = Joint(bone);
        pose_.rotations[bone] = rotation;
    }

    void PlaceLimb(int upper, const LimbRotations& limb) {
        Place(upper, limb.upper);
        Place(upper + 1, limb.lower);
    }

    static int Side(const Leg& leg) { return leg.side > 0.0f ? 1 : 0; }

    float Airborne(const Leg& leg) const { return glm::smoothstep(0.0f, kAirborneHeight, controls_[leg.forward + 1]); }

    float FootPitch(const Leg& leg) const {
        const float behind = controls_[kHipsForward] - controls_[leg.forward] - kHeelRiseStart;
        return controls_[leg.forward + 2] + std::clamp(behind * kHeelRiseDegreesPerUnit, 0.0f, kHighestHeelDegrees);
    }

    /// A raised heel turns about the ball of the foot, which stays where it is.
    Vec3 Ankle(const Leg& leg) const {
        const Vec3 flat{leg.side * (sizes_.hipWidth / 2 + kFootSpread),
                        sizes_.ankle + std::max(controls_[leg.forward + 1], 0.0f) * legScale_ + footRaise_[Side(leg)],
                        controls_[leg.forward] * legScale_};
        const Vec3 toBall = skeleton_[leg.upper + 3].position - skeleton_[leg.upper + 2].position;
        return flat + toBall - Pitch(std::max(FootPitch(leg), 0.0f)) * toBall;
    }

    void PlacePelvis() {
        const float stride = std::clamp(controls_[kLeftFootForward] - controls_[kRightFootForward], -1.0f, 1.0f);
        pelvisYaw_ = controls_[kTwist] * 0.35f + stride * kPelvisDegreesPerStride;
        pose_.rotations[kHips] = Pitch(controls_[kLean] * 0.7f) * Yaw(pelvisYaw_);
        Vec3& hips = pose_.positions[kHips];
        hips = Vec3{0.0f, controls_[kHipsHeight], controls_[kHipsForward]} * legScale_;

        const float reach = (sizes_.thigh + sizes_.shin) * kLongestReach;
        for (const Leg& leg : kLegs) {
            const Vec3 span = Joint(leg.upper) - Ankle(leg);
            const float highest = std::sqrt(std::max(reach * reach - span.x * span.x - span.z * span.z, 0.0f));
            hips.y -= std::max(span.y - highest, 0.0f);
        }
    }

    /// The head keeps looking at the opponent through most of a lean or a twist.
    void PlaceSpine() {
        const float lean = controls_[kLean];
        const float bend = controls_[kBend];
        const float twist = controls_[kTwist];
        Place(kSpine, Pitch(lean + bend * 0.3f) * Yaw((pelvisYaw_ + twist) / 2));
        Place(kChest, Pitch(lean * 1.1f + bend) * Yaw(twist));
        const Quat head = Pitch((lean + bend) * 0.25f + controls_[kNod]) * Yaw(twist * 0.15f);
        Place(kNeck, glm::slerp(pose_.rotations[kChest], head, 0.5f));
        Place(kHead, head);
    }

    /// A foot or its toes that would dig in rise out of the floor, before the body turns.
    void PlaceLeg(const Leg& leg) {
        footRaise_[Side(leg)] = 0.0f;
        for (int pass = 0; pass < kFloorPasses; ++pass) {
            PlaceLegOnce(leg);
            const float depth = Depth(leg.upper + 2, leg.upper + 4);
            if (depth <= 0.0f) break;
            footRaise_[Side(leg)] += depth;
        }
    }

    void PlaceLegOnce(const Leg& leg) {
        const Vec3 span = Ankle(leg) - Joint(leg.upper);
        const Vec3 knee = glm::cross(glm::normalize(span), kSide) + kSide * leg.side * 0.15f;
        const LimbRotations limb = SolveTwoBones(span, sizes_.thigh, sizes_.shin, knee, Bends::Backward);
        PlaceLimb(leg.upper, limb);

        const Quat hanging = limb.lower * Pitch(kHangingToeDegrees + controls_[leg.forward + 2]);
        const Quat foot = glm::slerp(Pitch(FootPitch(leg)), hanging, Airborne(leg));
        Place(leg.upper + 2, foot);
        Place(leg.upper + 3, glm::slerp(Pitch(std::min(FootPitch(leg), 0.0f)), foot, Airborne(leg)));
    }

    /// Spins, rolls and lifts what has been placed so far, and raises it out of the floor.
    void TurnWholeBody() {
        whole_ = Yaw(controls_[kSpin]) * Pitch(controls_[kRoll]);
        const Vec3 pivot = pose_.positions[kHips];
        for (int bone = kHips; bone < kHumanoidBoneCount; ++bone) {
            pose_.positions[bone] = pivot + whole_ * (pose_.positions[bone] - pivot);
            pose_.rotations[bone] = whole_ * pose_.rotations[bone];
        }
        float rise = controls_[kLift];
        for (const auto& [bone, clearance] : kClearances) rise = std::max(rise, clearance - pose_.positions[bone].y);
        rise += bodyLift_;
        for (int bone = kHips; bone < kHumanoidBoneCount; ++bone) pose_.positions[bone].y += rise;
    }

    float ArmLength() const { return sizes_.upperArm + sizes_.lowerArm; }

    /// The place that an angle, a reach and a depth name, from between the shoulders.
    Vec3 HandTarget(Channel angle) const {
        const Vec3 centre = (Joint(kLeftUpperArm) + Joint(kRightUpperArm)) / 2.0f;
        const Vec3 offset = Pitch(-controls_[angle]) * kAhead * controls_[angle + 1] * ArmLength();
        Vec3 target = centre + whole_ * (offset + kSide * controls_[angle + 2]);
        target.y = std::max(target.y, kLowestHand) + (angle == kOffAngle ? offRaise_ : handRaise_);
        return target;
    }

    float OffGrip() const { return sizes_.offGrip + controls_[kHiltShift]; }

    Vec3 Grip(const Vec3& blade) const {
        const Vec3 touched{0.0f, controls_[kTouchHeight], controls_[kTouchForward]};
        const Vec3 touching =
            touched - blade * (sizes_.bladeStart + sizes_.bladeLength * controls_[kTouchShare]) + kUp * handRaise_;
        Vec3 grip = glm::mix(HandTarget(kHandAngle), touching, controls_[kTouchWeight]);

        const float reach = ArmLength() * kLongestReach;
        Vec3 forBoth = grip;
        for (int pass = 0; pass < kGripPasses; ++pass) {
            forBoth = KeepWithin(forBoth, Joint(kLeftUpperArm) - blade * OffGrip(), reach);
            forBoth = KeepWithin(forBoth, Joint(kRightUpperArm), reach);
        }
        grip = glm::mix(grip, forBoth, controls_[kHiltWeight]);
        return KeepWithin(grip, Joint(kRightUpperArm), reach);
    }

    /// The turn that brings a blade's tip back up to the floor.
    Quat OutOfFloor(const Vec3& grip, const Vec3& blade) const {
        const float lowest = std::clamp((kLowestTip - grip.y) / (sizes_.bladeStart + sizes_.bladeLength), -1.0f, 1.0f);
        const Vec3 axis = glm::cross(blade, kUp);
        if (blade.y >= lowest || glm::length(axis) < 1e-4f) return Pitch(0.0f);
        return glm::angleAxis(std::asin(lowest) - std::asin(blade.y), glm::normalize(axis));
    }

    /// An elbow points down from a forward arm, back from a hanging one, forward from a raised one, and a little out.
    void PlaceArm(BoneId upper, const Vec3& hand, float side) {
        const Vec3 span = hand - Joint(upper);
        const Vec3 across = whole_ * kSide;
        const Vec3 elbow = glm::cross(across, span) / ArmLength() + across * side * 0.3f - whole_ * kUp * 0.15f;
        PlaceLimb(upper, SolveTwoBones(span, sizes_.upperArm, sizes_.lowerArm, elbow, Bends::Forward));
    }

    /// An arm that would dig in is raised, and a weapon that would tilts its tip up about the grip, as far as it must.
    void PlaceWeaponArm() {
        handRaise_ = 0.0f;
        for (int pass = 0; pass < kFloorPasses; ++pass) {
            PlaceWeaponArmOnce();
            const float depth = Depth(kRightUpperArm, kRightHand + 1);
            if (depth <= 0.0f) break;
            handRaise_ += depth;
        }
    }

    void PlaceWeaponArmOnce() {
        const Quat aimed = whole_ * Pitch(-controls_[kBladeAngle]) * Yaw(controls_[kBladeYaw]) *
                           glm::angleAxis(glm::radians(controls_[kEdge]), kAhead);
        Quat fist = OutOfFloor(Grip(aimed * kAhead), aimed * kAhead) * aimed;
        for (int step = 0;; ++step) {
            PlaceArm(kRightUpperArm, Grip(fist * kAhead), 1.0f);
            Place(kRightHand, fist);
            Place(kWeapon, fist * skeleton_[kWeapon].rotation);
            if (step == kTiltSteps || Depth(kWeapon, kWeapon + 1) <= 0.0f) break;
            const Vec3 blade = fist * kAhead;
            const Vec3 axis = glm::cross(blade, kUp);
            const Vec3 across = glm::length(axis) < 1e-4f ? whole_ * kSide : glm::normalize(axis);
            fist = glm::angleAxis(glm::radians(kTiltStepDegrees), across) * fist;
        }
    }

    /// A free hand, or a shield, that would dig in is raised.
    void PlaceOffArm() {
        offRaise_ = 0.0f;
        for (int pass = 0; pass < kFloorPasses; ++pass) {
            PlaceOffArmOnce();
            const float depth = std::max(Depth(kLeftUpperArm, kLeftHand + 1), Depth(kOffHand, kOffHand + 1));
            if (depth <= 0.0f) break;
            offRaise_ += depth;
        }
    }

    void PlaceOffArmOnce() {
        const Quat weaponFist = pose_.rotations[kRightHand];
        const Vec3 hilt = pose_.positions[kRightHand] + weaponFist * kAhead * OffGrip() + kUp * offRaise_;
        PlaceArm(kLeftUpperArm, glm::mix(HandTarget(kOffAngle), hilt, controls_[kHiltWeight]), -1.0f);

        const Quat shield = whole_ * Pitch(-controls_[kShieldAngle]) * Yaw(controls_[kShieldYaw]);
        const Quat free = glm::slerp(pose_.rotations[kLeftLowerArm], shield, controls_[kShieldWeight]);
        Place(kLeftHand, glm::slerp(free, weaponFist, controls_[kHiltWeight]));
        Place(kOffHand, pose_.rotations[kLeftHand]);
    }

    const Skeleton& skeleton_;
    const Proportions& sizes_;
    const Controls& controls_;
    float legScale_;
    const Outline* outline_ = nullptr;
    float pelvisYaw_ = 0.0f;
    std::array<float, 2> footRaise_{};  ///< Left, right.
    float handRaise_ = 0.0f;
    float offRaise_ = 0.0f;
    float bodyLift_ = 0.0f;
    Quat whole_{1.0f, 0.0f, 0.0f, 0.0f};
    SolvedPose pose_{};
};

}  // namespace

float LegScale(const Skeleton& skeleton) {
    return skeleton[kHips].position.y / kStandardLegLength;
}

Outline OutlineOf(const Body& body) {
    Outline outline;
    for (const Mesh& mesh : body.meshes) {
        for (size_t v = 0; v < mesh.positions.size(); ++v) {
            const auto& joints = mesh.joints[v];
            const Vec4& weights = mesh.weights[v];
            Outline::Point point;
            int heaviest = kHips;
            float heaviestWeight = 0.0f;
            float total = 0.0f;
            bool cloth = false;
            for (int j = 0; j < 4; ++j) {
                if (weights[j] <= 0.0f || joints[j] == kArmature) continue;
                cloth |= weights[j] > kClothWeight && joints[j] >= kHumanoidBoneCount;
                if (joints[j] >= kHumanoidBoneCount) continue;
                const Bone& rest = body.skeleton[joints[j]];
                point.bones.push_back(joints[j]);
                point.weights.push_back(weights[j]);
                point.offsets.push_back(glm::conjugate(rest.rotation) * (mesh.positions[v] - rest.position));
                total += weights[j];
                if (weights[j] > heaviestWeight) std::tie(heaviest, heaviestWeight) = std::pair(joints[j], weights[j]);
            }
            if (cloth || point.bones.empty()) continue;
            for (float& weight : point.weights) weight /= total;
            outline.points[heaviest].push_back(std::move(point));
        }
    }
    return outline;
}

SolvedPose SolvePose(const Skeleton& skeleton, const Controls& controls, const Outline* outline) {
    return Solver(skeleton, controls, outline).Solve();
}

}  // namespace thornveil::bake
