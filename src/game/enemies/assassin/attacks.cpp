// The assassin's plain attacks, and those that he makes out of a dash.

#include "game/enemies/assassin/enemy_assassin.hpp"
#include "game/enemies/attack_scope.hpp"

namespace thornveil::ZavAI {

namespace {

// Clip events.
constexpr int kEndOfBlow = 0;
constexpr int kLunge = 1;
constexpr int kFlick = 2;
constexpr int kThrow = 50;
// Clip events share one number range with the blow kinds, which the handlers below also pick out
// by id.
constexpr int kThrowFan = 51;

constexpr float kAttackFadeSeconds = 0.1f;
constexpr float kCommitSeconds = 0.2f;
constexpr Vec2 kFanSpread{3, 0};
constexpr float kLeastDashSeconds = 0.15f;
constexpr float kLeastStrikeSeconds = 0.15f;
constexpr float kStrikeOverAt = 0.9f;  ///< In normalised time.
constexpr float kRecoilDistance = 1;

}  // namespace

// His hurt level follows the attack: one or three while it starts, depending on the tolerance, two
// once he is committed, and one again when the animator leaves the attack states.
Routine Enemy_Assassin::NormalAttack(std::string state) {
    AttackScope scope(*this);
    scope.OnClipEvent([this](int id) { NormalAttackEvent(id); });
    getHurtLevel = parameters.Tolerance() ? 受伤反馈::三级 : 受伤反馈::一级;
    towards_Target(true);

    co_await CrossFadeWhenAllowed(state, kAttackFadeSeconds);
    // Longer than the fade of 0.1 seconds, so the tag test below does not start in the middle of
    // it.
    co_await Seconds(kCommitSeconds);
    getHurtLevel = 受伤反馈::二级;
    co_await FramesWhile([this] { return IsTag(AnimatorVocabulary::Attack); });
    getHurtLevel = 受伤反馈::一级;
}

void Enemy_Assassin::NormalAttackEvent(int id) {
    switch (id) {
        case kEndOfBlow: _weapon->Disarm(); break;
        case kLunge: AttackDashing(); break;
        case kFlick: PlayClip_AudioVFX(kFlickSound); break;
        case kThrow:
            _weapon->Disarm();
            ShootingDarts(Ahead());
            break;
        case kThrowFan: ThrowFan(kFanSpread); break;
        case kLightBlow:
        case kHeavyBlow:
            towards_Target(true);
            // Holds until the next blow event or the end of the attack. A level set during the
            // first 0.2 seconds is replaced by the one that `NormalAttack` writes after its wait.
            getHurtLevel = id == kHeavyBlow ? 受伤反馈::三级 : 受伤反馈::二级;
            _weapon->SetActive(id, true);
            AttackDashing();
            break;
        default: break;
    }
}

Routine Enemy_Assassin::DashAttack(float dashDistance, float endDistance, bool forward) {
    // The caller's level is kept and handed back at the end; `SecondCharge` relies on that for the
    // wind-up that follows its dash.
    const 受伤反馈 level = std::exchange(getHurtLevel, 受伤反馈::三级);
    // Declared before the scope, whose clean-up refers to it, so that it is destroyed after the
    // scope. As a routine of its own it runs while this one watches the distance.
    ZavCoroutine dash = StartRoutine(Dash(dashDistance, endDistance, forward ? kForward : kBackward));
    AttackScope scope(*this, [&dash] { dash.Stop(); });
    scope.OnClipEvent([this](int id) { DashAttackEvent(id); });

    if (forward) {
        const AttackEntry& blade = AttackAttributes.at(kBladeReach);
        // Ends when the dash runs out, or as soon as he faces the hero with the blade in reach.
        co_await StepsWhile(
            [&] { return dash && !(towards_Target() && blade.GetAttackResult(targetDistace()) == AttackResult::Wit); });
        // Still running means that the hero came within reach. A forward dash that ran its course
        // ends without a strike.
        if (dash) {
            dash.Stop();
            getHurtLevel = 受伤反馈::三级;  // A dash that is cut short would leave him evading every blow.
            StopBody();
            co_await StrikeOutOfDash("Dash_Attack");
        }
    } else {
        // A backward dash has no such condition: it lasts at least this long and a strike always
        // follows it.
        co_await Seconds(kLeastDashSeconds);
        co_await StepsWhile([&dash] { return static_cast<bool>(dash); });
        co_await StrikeOutOfDash("Dodge_Attack");
    }
    getHurtLevel = level;
}

Routine Enemy_Assassin::StrikeOutOfDash(std::string state) {
    CrossFadeInFixedTime(state, 0, true);
    // Gives the animator time to enter the state; the name test below could otherwise fail at once
    // and end the strike.
    co_await Seconds(kLeastStrikeSeconds);
    co_await StepsWhile([&] { return IsName(state) && NormalisedTime() < kStrikeOverAt; });
}

void Enemy_Assassin::DashAttackEvent(int id) {
    switch (id) {
        case kEndOfBlow: _weapon->Disarm(); break;
        case kThrow:
            ShootingDarts(Ahead());
            // The direction is the opposite of the one he faces, so the throw drives him back.
            Extend_C::AddFixedDistanceForce(*_rigidbody2D, *_rigidbody2D, kRecoilDistance, !direction_Right(),
                                            Extend_C::kSlideCap);
            break;
        case kLightBlow: _weapon->SetActive(id, true); break;
        default: break;
    }
}

}  // namespace thornveil::ZavAI
