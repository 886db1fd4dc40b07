/*
 * Runs the axeman's attacks as coroutines: he picks one, closes in, strikes, dodges away and sets
 * the wait for the next. `StartAttack` leads to the plain blows or to a special attack, and the
 * counter comes in by its own way, `Counter`. What they share is `getHurtLevel`, which
 * `ReceiveAttack` reads to decide how much a blow does to him while a clip runs.
 */
#include "engine/render/trail_renderer.hpp"
#include "game/combat/weapon_a.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/random_picks.hpp"
#include "game/enemies/axe/enemy_axe_a.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;
using enum 受伤反馈;

constexpr int kDashStrikeIndex = 2;
constexpr int kWhirlwindIndex = 3;
constexpr int kDashSound = 0;

}  // namespace

Routine Enemy_Axe_A::MainAttackMethod() {
    attackIndex = Extend_C::Range(attackIndex, {0, 1, 2, 3});
    // Attacks 0 and 1 share row 0; attack 2 takes row 1 and attack 3 row 2.
    const AttackEntry entry = AttackAttributes.at(std::max(attackIndex - 1, 0));
    _mobileModules.attackDistance = entry.averageDistance();
    co_await PreAttackProcess(entry, OwnDash());
    co_await StartAttack(attackIndex, true);

    getHurtLevel = 一级;
    co_await DodgingAttacks(OwnDash());
    if (_mobileModules.canDash() && targetDistace() < entry.maxDistance) {
        co_await DashToBack(entry.minDistance);
        _mobileModules.canDash(false);
    }
    // The fade is tried again each frame until it is taken or the clip leaves him unrestricted
    // anyway.
    co_await FramesWhile(
        [this] { return !IsTag(Words::Unrestricted) && !CrossFadeInFixedTime(Words::MoveOrIdle, 0.2f, false); });
    fight(false);
    interval_ATK = parameters.attackInterval * Rng().Range(0.7f, 1.3f);
}

Routine Enemy_Axe_A::StartAttack(int index, std::any condition) {
    getHurtLevel = 一级;
    // The cast throws `std::bad_any_cast` if `condition` is empty or holds anything but a bool.
    变换击 = std::any_cast<bool>(condition);
    fight(true);
    if (index == 0 || index == 1) {
        co_await CrossFadeWhenAllowed(index == 0 ? kChop : kJabAndSweep, 0.1f);
        getHurtLevel = 二级;
        co_await WhileAttacking();
    } else if (index == kDashStrikeIndex) {
        co_await SpecialAttack_A();
    } else if (index == kWhirlwindIndex) {
        co_await SpecialAttack_B();
    }
}

Routine Enemy_Axe_A::SpecialAttack_A() {
    co_await CrossFadeWhenAllowed(kDashStrike, 0.1f);
    getHurtLevel = 三级;
    co_await Seconds(0.15f);

    // With no room beyond the hero, he stops short of him instead.
    const bool right = onRight();
    // Say he stands at 0, the hero at 5 on his right, and the range is 2. With a limit of 10 there
    // is room at 7, so he is pushed 7 and turned left to face the hero. With a limit of 6 he is
    // pushed 3 and goes on facing right.
    const float a = right ? attackRange_Average : -attackRange_Average;
    const float p = targetPosition().x;
    const bool room = right ? p + a <= _mobileModules.location_Max : p + a >= _mobileModules.location_Min;
    const float through = targetDistace() + (right ? attackRange_Average : attackRange_Min);
    direction_Right(right != room);
    Push(room ? through : std::abs(position().x - (p - a)), right);
    PlayClip_AudioVFX(kDashSound);

    co_await NextFrame();
    co_await UntilUnrestricted();
}

Routine Enemy_Axe_A::SpecialAttack_B() {
    // Cleared below when the whirlwind ends, and in `OnSequenceInterrupted` when it is broken off;
    // a new way out must clear it too.
    背后击中 = true;
    co_await CrossFadeWhenAllowed(kWhirlwind, 0.1f);
    getHurtLevel = 二级;
    co_await Seconds(0.1f);
    // The fade may still be under way, and the loop below would end at once if the whirlwind were
    // not yet the current state.
    co_await FramesWhile([this] { return !IsName(kWhirlwind); });
    for (; IsName(kWhirlwind); co_await NextFrame()) {
        Drive(attackB_SpeedCurve.Evaluate(NormalisedTime()) * attackB_Speed * attackSpeed);
    }
    背后击中 = false;
    co_await NextFrame();
}

/// It always runs as the sequence, so that whatever would break off an attack breaks it off too.
Routine Enemy_Axe_A::Counter(bool replacesSequence) {
    co_await SpecialAttack_C();
    // A counter that displaced a sequence ends with a fresh one.
    if (replacesSequence) co_await MainAttackMethod();
}

Routine Enemy_Axe_A::SpecialAttack_C() {
    towards_Target(true);
    _weapon->Disarm();
    _weapon->GetDetectionObject<Weapon_A>()->_trailFX->Clear();

    // With the hero on his right and a range of 2, the offset is -4, a point on his own side of
    // the hero.
    const float q = GetTargetPosition((onRight() ? -2.0f : 2.0f) * attackRange_Average);
    getHurtLevel = 二级;
    co_await Dash(std::abs(q - position().x) + 1, 0.5f, IsAhead(q) ? kForward : kBackward);
    direction_Right(targetPosition().x > q);
    co_await CrossFadeWhenAllowed(kCharge, 0.15f);
    co_await Seconds(0.2f);

    // A hero who has slipped behind him by now is not charged.
    if (towards_Target()) {
        co_await Charge();
    } else {
        co_await CrossFadeWhenAllowed(Words::MoveOrIdle, 0.2f);
    }
    co_await UntilUnrestricted();
}

Routine Enemy_Axe_A::Charge() {
    PlayClip_AudioVFX(kDashSound);
    for (; IsName(kCharge); co_await NextFrame()) {
        const float speed = attackC_SpeedCurve.Evaluate(NormalisedTime()) * attackC_Speed * attackSpeed;
        // Where the curve dips below his present speed he is left to slide, not braked.
        if (speed > std::abs(_rigidbody2D->Velocity().x)) Drive(speed);
        // He runs on while the hero is in front and the result is still `Max`; otherwise he stops
        // and strikes.
        if (attackattributeA.GetAttackResult(targetDistace()) == AttackResult::Max && towards_Target()) continue;

        StopBody();
        co_await CrossFadeWhenAllowed(kChargeStrike, 0.1f);
        co_return;
    }
}

void Enemy_Axe_A::Drive(float speed) {
    _rigidbody2D->SetVelocity({speed * FacingSign(), _rigidbody2D->Velocity().y});
}

}  // namespace thornveil::ZavAI
