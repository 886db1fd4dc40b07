// The footwork of the sword-and-shield enemy's attacks. Their blows come from the clip events.

#include "engine/physics/collider_shapes.hpp"
#include "game/enemies/attack_scope.hpp"
#include "game/enemies/shield/enemy_sword_shield.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float kQuickFadeSeconds = 0.1f;
constexpr float kOpenerFadeSeconds = 0.15f;
constexpr float kEntrySeconds = 0.25f;

constexpr float kLongestPursuit = 10;
constexpr float kPursuitSlideCap = 5;
constexpr float kPursuitEntrySeconds = 0.15f;

constexpr float kChargeClipSeconds = 2.2438462f;
constexpr float kChargeFollowUpAt = 0.55f;  ///< Normalised, like the other times "at" something.
constexpr float kChargeRadius = 0.9f;

constexpr float kBackLeapHandsOverAt = 0.8f;
constexpr float kBackLeapEntrySeconds = 0.1f;
constexpr float kLeapSeconds = 1;
constexpr float kRetreatStopDistance = 0.5f;

constexpr int kRushSound = 4;
constexpr float kRushEntrySeconds = 0.2f;
constexpr float kRushEndsAt = 0.35f;
constexpr float kRushRadius = 1;

constexpr float kAdvancePace = 2.5f;  ///< Times the move speed.
constexpr float kSwellPerSecond = 5;
constexpr float kUsualRadius = 0.4f;

// An offset equal to the radius keeps the bottom of the circle at the owner's origin while it
// grows. At radius 0.9 the centre sits 0.9 up.
void Resize(CircleCollider& circle, float radius) {
    circle.radius = radius;
    circle.offset = {0, radius};
}

}  // namespace

// He faces the way that will be right on arrival, judged from the destination and not from where
// he stands. With the destination at 8, the hero at 10 and himself at 5, he faces right and is
// pushed 3 to the right.
void Enemy_Sword_Shield::CloseIn() {
    const float destination = GetTargetPosition(-FacingSign() * attackRange_Max);
    direction_Right(destination < targetPosition().x);
    Push(std::abs(destination - position().x), destination > position().x);
}

// Moves straight into the pursuit clip and covers only the gap beyond the attack's average
// distance: a gap of 6 with an average of 2 gives 4, and a gap under 2 gives none. The final wait
// outlasts the fade, so the caller then reads the time of this clip.
Routine Enemy_Sword_Shield::B_1() {
    direction_Right(onRight());
    Become("B_1");
    CrossFadeInFixedTime(step_.clip, kQuickFadeSeconds, true);
    Pursue(std::clamp(targetDistace() - step_.A.averageDistance(), 0.0f, kLongestPursuit), direction_Right(),
           kPursuitSlideCap);
    co_await Seconds(kPursuitEntrySeconds);
}

// The caller has to start the clip, since this only records it and moves the body. Stopping first
// makes the push start from rest.
Routine Enemy_Sword_Shield::B_4(float force) {
    Become("B_4");
    StopBody();
    PushBack(force);
    co_await Seconds(kEntrySeconds);
}

Routine Enemy_Sword_Shield::B_2() {
    AttackScope scope(*this);
    // A contact early in the charge skips ahead to the follow-up. At normalised time 0.3 the clip
    // is advanced by 0.25 of its length, about 0.56 seconds. The name and time checks ignore a hit
    // that comes once another clip plays or the follow-up has begun.
    scope.OnNextHit([this](HitType answer) {
        if (!MadeContact(answer) || !IsName("B_2") || NormalisedTime() >= kChargeFollowUpAt) return;
        _animator->Advance((kChargeFollowUpAt - NormalisedTime()) * kChargeClipSeconds);
        AttackDashing();
    });
    co_await Seconds(kEntrySeconds);
    // Something else may have taken over during the entry wait. Leaving here keeps the super
    // armour and the forward drive off that other clip.
    if (!IsName("B_2")) co_return;
    getHurtLevel = 受伤反馈::三级;
    co_await Advance(SpeedCurve_B_4, step_.time, kChargeRadius);
}

Routine Enemy_Sword_Shield::E() {
    // The step is recorded as B_4 although E plays. That keeps the watch from reacting again, as
    // it answers only in clips starting with A, and the next pick leaves B_4 out. The hand-over
    // time is set by hand below, as the table has none for E.
    step_.clip = "B_4";
    _animator->Play("E");
    co_await NextFrame();
    Pursue(AttackAttributes.at(kShort).maxDistance, !direction_Right());
    step_.time = kBackLeapHandsOverAt;
    co_await Seconds(kBackLeapEntrySeconds);
}

Routine Enemy_Sword_Shield::Attack_C() {
    fight(true);
    co_await Base_CD("C_1", AttackAttributes.at(kLong));
    getHurtLevel = 受伤反馈::三级;
    co_await Seconds(kLeapSeconds);
    co_await UntilUnrestricted();
    fight(false);
}

Routine Enemy_Sword_Shield::Attack_D() {
    fight(true);
    co_await Base_CD("D_1", AttackAttributes.at(kMid));
    getHurtLevel = 受伤反馈::三级;
    co_await Seconds(kRushEntrySeconds);
    if (IsName("D_1")) {
        PlayClip_AudioVFX(kRushSound);
        co_await Advance(SpeedCurve_D_2, kRushEndsAt, kRushRadius);
    }
    co_await UntilUnrestricted();
    fight(false);
}

// Sets up the distance for an opener and then starts it. When the hero is too near, `OffTarget`
// makes room; otherwise he approaches with his own dash and settles into the move state first.
Routine Enemy_Sword_Shield::Base_CD(std::string name, AttackEntry attack) {
    _mobileModules.attackDistance = attack.minDistance;
    if (attack.GetAttackResult(targetDistace()) == AttackResult::Min) {
        co_await OffTarget(attack);
    } else {
        co_await PreAttackProcess(attack, OwnDash());
        co_await MoveOrIdle();
    }
    co_await CrossFadeWhenAllowed(name, kOpenerFadeSeconds, Force::OverTolerance);
}

Routine Enemy_Sword_Shield::OffTarget(AttackEntry a) {
    const float destination = GetTargetPosition(-FacingSign() * a.averageDistance());
    if (!IsAhead(destination)) {
        // The dash aims past the wanted point by `attackRange_Average`: with 2 for that and 1.5 to
        // go, it is given 3.5.
        co_await Dash(attackRange_Average + std::abs(destination - position().x), kRetreatStopDistance, kBackward);
        co_await CrossFadeWhenAllowed(AnimatorVocabulary::MoveOrIdle, kQuickFadeSeconds);
        co_return;
    }

    // With no room behind him, he lunges through the hero to get it.
    co_await CrossFadeWhenAllowed("B_4", kQuickFadeSeconds, Force::OverTolerance);
    PushBack(attackRange_Average);
    // The `kLungeThrough` event adds this to the gap, so it decides how far beyond the hero the
    // lunge carries him.
    B_4Distance = a.averageDistance();
    // Waits while the lunge is still coming up or playing, so that the opener does not cut it off.
    co_await FramesWhile([this] { return NextName("B_4") || !IsTag(AnimatorVocabulary::Unrestricted); });
}

Routine Enemy_Sword_Shield::Advance(Curve curve, float time, float size) {
    const auto circle = RefTo(Owner().Require<CircleCollider>());
    // The scope's clean-up puts back the layer and the usual radius. The circle reference is
    // declared before the scope, so it is destroyed after it and can still be tested there.
    AttackScope scope(*this, [this, &circle] {
        Owner().layer = kEnemyLayer;
        if (circle) Resize(*circle, kUsualRadius);
    });
    Owner().layer = kTerrainLayer;

    // The wait sits in the loop header, so the `continue` at zero speed still gives up the step.
    // If the clip is already past `time`, the body never runs.
    for (float t = NormalisedTime(); t < time; co_await NextStep()) {
        t = NormalisedTime();
        const float speed = MoveSpeed() * curve.Evaluate(t) * kAdvancePace;
        if (speed == 0) continue;
        const Vec2 velocity = _rigidbody2D->Velocity();
        // This only raises the speed. A move speed of 4 at a curve value of 1 asks for 10, and a
        // body already doing 12 keeps its 12. The circle grows at 5 a second, so from 0.4 to 0.9
        // takes about 0.1 seconds.
        if (speed > std::abs(velocity.x)) _rigidbody2D->SetVelocity({speed * FacingSign(), velocity.y});
        Resize(*circle, MoveTowards(circle->radius, size, kSwellPerSecond * Time().DeltaTime()));
    }
    scope.Close();
}

}  // namespace thornveil::ZavAI
