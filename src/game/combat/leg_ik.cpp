/*
 * Places a fighter's feet on the ground and tilts his root at ledges. Update turns each leg's last
 * ground normal into a smoothed up direction and lets its point trail its buffer. OnFootPass
 * probes below both knees, and the number of hits decides between placing and turning the feet,
 * tilting the root, or levelling it. Both share legs_ and IKratio, the fade that scales the
 * placement.
 */
#include "game/combat/leg_ik.hpp"

#include "engine/physics/physics_2d.hpp"
#include "engine/scene/engine.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/geometry.hpp"

namespace thornveil {

namespace {

constexpr Vec2 kSoleSize{0.1f, 0.05f};
constexpr float kMostTiltDegrees = 20;
constexpr float kMostPlaceWeight = 0.7f;
constexpr float kMostTurnWeight = 0.75f;

// Rates, per second.
constexpr float kFollowRate = 8;
constexpr float kLevelRate = 5;
constexpr float kTiltRate = 10;
constexpr float kFadeRate = 2;
constexpr float kEdgeFadeRate = 1;

}  // namespace

void LegIK::Start() {
    root = RefTo(Owner().Parent());
    animator = RefTo(Owner().Require<Animator>());
    Object& armature = *animator->RequireBone("Hips").Parent();
    // The helpers' names read "right/left foot anchor" and "right/left foot follower".
    legs_ = {Leg{Animator::Side::Right, RefTo(animator->Bone("RightLowerLeg")), RefTo(animator->Bone("RightFoot")),
                 RefTo(NewObject("右脚定点辅助", armature)), RefTo(NewObject("右脚缓冲辅助", armature))},
             Leg{Animator::Side::Left, RefTo(animator->Bone("LeftLowerLeg")), RefTo(animator->Bone("LeftFoot")),
                 RefTo(NewObject("左脚定点辅助", armature)), RefTo(NewObject("左脚缓冲辅助", armature))}};
    // Subscribed last, because the handler reads the legs filled in above.
    animator->footPass.Subscribe(*this, [this] { OnFootPass(); });
}

void LegIK::Update() {
    if (weight <= 0) return;  // All of this only feeds the foot placement.
    const float elapsed = Time().DeltaTime();
    for (Leg& leg : legs_) {
        // A leg without ground keeps its last upTarget.
        if (leg.groundNormal) {
            const Vec3 normal(*leg.groundNormal, 0);
            const float slope = AngleBetween(RootUp(), normal);
            // The turn stays below maxRotationAngle: at the default 20, a slope of 10 is turned by
            // 10/11 of itself, about 9.1, and one of 40 by 20/41, about 19.5. The added 1 keeps
            // level ground from dividing by zero.
            const float share = std::min(slope, maxRotationAngle) / (slope + 1);
            leg.upTarget = glm::slerp(kNoRotation, FromToRotation(RootUp(), normal), share) * RootUp();
        }
        leg.up = SmoothDamp(leg.up, leg.upTarget, leg.upVelocity, smoothTime, elapsed);
        leg.point->SetPosition(Lerp(leg.point->Position(), leg.buffer->Position(), kFollowRate * elapsed));
    }
}

void LegIK::OnFootPass() {
    const float elapsed = Time().DeltaTime();
    // Both probes run before the choice, since each also stores the groundNormal that Update
    // reads.
    const std::optional<Vec2> right = Probe(legs_[0]);
    const std::optional<Vec2> left = Probe(legs_[1]);
    if (right && left) {
        legs_[0].buffer->SetPosition({*right, 0});
        legs_[1].buffer->SetPosition({*left, 0});
        // Full placement takes half a second from 0 at 2 per second; at an edge it takes a whole
        // second to fade out.
        IKratio = MoveTowards(IKratio, 1, kFadeRate * elapsed);
        PlaceFeet();
        TurnFeet();
    } else if (right || left) {
        TiltToSlope();
        IKratio = MoveTowards(IKratio, 0, kEdgeFadeRate * elapsed);
        PlaceFeet();
    } else {
        // Only this branch levels the root. No foot is placed here, so the animated pose shows.
        TurnRoot(0, kLevelRate);
        IKratio = MoveTowards(IKratio, 0, kFadeRate * elapsed);
    }
}

std::optional<Vec2> LegIK::Probe(Leg& leg) const {
    const Vec2 knee = leg.lowerLeg->Position();
    const Vec2 down = Normalized(Vec2(leg.foot->Position()) - knee);
    // The cast starts at the knee, so ground that is already above the animated sole is still
    // found.
    const auto hit = Physics2D::BoxCast(knee, kSoleSize, leg.foot->Euler().z, down, footDistance, mask);
    leg.groundNormal = hit ? std::optional(hit->normal) : std::nullopt;
    return hit ? std::optional(hit->point) : std::nullopt;
}

void LegIK::TiltToSlope() {
    const auto left = Physics2D::Raycast(leftObject->Position(), {0, -1}, bodyDistance, mask);
    const auto right = Physics2D::Raycast(rightObject->Position(), {0, -1}, bodyDistance, mask);
    // Without ground under both points there is no line to take an angle from.
    if (!left || !right || !animator->Current().IsTag(AnimatorVocabulary::Unrestricted)) return;
    TurnRoot(std::clamp(Extend_C::Angle(right->point, left->point), -kMostTiltDegrees, kMostTiltDegrees), kTiltRate);
}

void LegIK::TurnRoot(float degrees, float rate) {
    const Quat target = AngleAxis(degrees, {0, 0, 1});
    // The share is taken of what remains, so the turn slows as it nears the target: rate 10 at 60
    // frames a second closes a sixth of the gap each frame.
    if (root->Rotation() != target) root->SetRotation(glm::slerp(root->Rotation(), target, rate * Time().DeltaTime()));
}

void LegIK::PlaceFeet() {
    // The cap is reached early: weight 0.35 at full IKratio already gives 0.7.
    const float strength = std::clamp(2 * weight * IKratio, 0.0f, kMostPlaceWeight);
    if (strength == 0) return;
    for (const Leg& leg : legs_) {
        const Vec3 animated = leg.foot->Position();
        // Only the height is corrected; x and z stay with the animation.
        animator->PlaceFoot(leg.side, {animated.x, leg.point->Position().y + offs, animated.z}, strength);
    }
}

void LegIK::TurnFeet() {
    // IKratio plays no part here, so the turning does not fade in with the placement.
    const float strength = std::clamp(2 * weight, 0.0f, kMostTurnWeight);
    if (strength == 0) return;
    for (const Leg& leg : legs_) animator->TurnFoot(leg.side, FromToRotation(RootUp(), leg.up), strength);
}

}  // namespace thornveil
