/*
 * Decides what a blow does to the hero and how he answers it. The guard key's handlers keep the
 * press count, the timers and onDefense; ReceiveAttack reads these with the animation tags and
 * sends the blow to a guard, a meeting of blades, an evasion or GetHurt. A guard goes on through
 * ResolveGuard, and most of its paths end in GuardReply or BrokenReply, which push him, set the
 * pose and give the attacker a result. The gauge STR links these steps: costs are taken before the
 * reply, so a blow that empties it can break the guard it was meant to test.
 */
#include "game/combat/contact.hpp"
#include "game/data/motion.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kMostGuardPresses = 4;
constexpr float kMashedGuardPresses = 3;
constexpr float kQuickPressSeconds = 0.3f;
constexpr float kLockSeconds = 0.1f;
constexpr float kClashWaitSeconds = 1.25f;
constexpr float kAttackerWaitSeconds = 2.5f;
constexpr float kBreakBelowShare = 0.4f;  // of the hero's own gauge
constexpr float kBreakPush = 2.3f;

}  // namespace

void Main_Combat::StartDefense() {
    // From three counted presses on, EndDefense opens no perfect window; the cap of 4 limits how
    // far the count can climb past that.
    onDefenseTimes = std::min(onDefenseTimes + 1, kMostGuardPresses);
    // A second press while the first still counts is mashing, and earns no endurance from a released guard.
    const bool secondPress = shakeSworldTime > 0;
    // A second press sets 0.6, above the 0.3 up to which ResolveGuard still pays out gauge.
    shakeSworldTime = secondPress ? 2 * kQuickPressSeconds : kQuickPressSeconds;
    onDefense = true;
    // onDefense is already set, so the key counts as held even though the coming hurt state keeps
    // the guard pose out.
    if (NextTag(Main::GetHurt)) return;

    // A swing or the state after a guard is cut short by force here. From other states State_Main
    // alone asks the animator for the guard.
    if (IsTag(Main::After_Defense) || IsTag(Main::Attack)) {
        _weapon->Disarm();
        CrossFadeInFixedTime(hero::kStartGuard, 0.05f, true);
        FaceStick();
        Event_Interrupt.Raise();
        RoleAction(RoleActions::Defence);
    }
    _animator->SetInt(hero::State_Main, hero::kGuard);
}

void Main_Combat::EndDefense() {
    _animator->SetInt(hero::State_Main, StickAtRest() ? hero::kIdle : hero::kRun);
    onDefense = false;
    if (IsName(hero::kGuardImpact) && _animator->Current().normalisedTime <= 0.7f) {
        PlayClip(hero::Sound::Flourish);
        _animator->CrossFade(hero::kGuardRelease, 0.05f, Entry::Seconds(0.15f));
    } else if ((IsTag(Main::Defense) || IsTag(Main::After_Defense)) && onDefenseTimes < kMashedGuardPresses) {
        // While this is above 0 the next blow counts as a perfect guard, although the key is
        // already up.
        defenceTime = perfectDEF_D();
    }
}

HitType Main_Combat::ReceiveAttack(const HitData_Enemy& value) {
    // Such a blow takes health without any reaction, and guard, dash and swing don't help against
    // it.
    if (value.noAction) {
        HPLoss(value.attack);
        return HitType::击中;
    }
    RoleAction(RoleActions::UnderAttack, value);

    // The angle is scaled to the range -1 to 1: 45 becomes 0.45 and 180 becomes 1. Whether the
    // guard is perfect is captured here, because defenceTime is cleared further down.
    const Guard guard{.value = value,
                      .perfect = defenceTime > 0 || IsName(hero::kStartGuard),
                      .onRight = position().x > value.position().x,
                      .after_Defence = std::clamp(value.hitData.angle() / 100, -1.0f, 1.0f)};
    _animator->SetFloat(hero::State_After_Defense, guard.after_Defence);
    const bool facesBlow = direction_Right() == (value.position().x > position().x);

    // A guard with the back to the blow still uses up the perfect window and, if perfect, tires
    // the attacker, but then goes on to GetHurt.
    if (IsGuarding(guard.perfect)) {
        defenceTime = 0;
        if (guard.perfect) TireAttacker(value);
        if (facesBlow) return ResolveGuard(guard);
    } else if (IsTag(Main::Attack)) {
        if (_weapon->isActive()) {
            // With 破招攻击 a normal blow is met from either side and heavier ones are evaded. With
            // other attacks it depends on whether he faces the blow.
            const bool meets = _weapon->attributeID == 破招攻击 ? value.type_Attack == 攻击类型::普通攻击 : facesBlow;
            return meets ? MeetWithBlade(guard) : HitType::规避;
        }
    } else if (IsTag(Main::Dashing) || NextTag(Main::Dashing)) {
        return HitType::规避;
    }
    // Reached without a guard, with a guard facing the wrong way, or in a swing whose blade isn't
    // active yet or any more.
    return GetHurt(value, value.hitData.angle(), value.hitData.position_HitPoint);
}

bool Main_Combat::IsGuarding(bool perfect) const {
    // The state after a guard isn't enough by itself: another guard must be coming next or the key
    // must be held.
    return perfect || IsTag(Main::Defense) || (IsTag(Main::After_Defense) && (NextTag(Main::Defense) || onDefense));
}

void Main_Combat::TireAttacker(const HitData_Enemy& value) const {
    if (auto* attacker = value.AttackerAs<CombatModule>())
        attacker->STRLoss(static_cast<float>(ATK()), kAttackerWaitSeconds);
}

/// The blow meets the hero's own swing: a normal one clashes, anything heavier breaks through.
HitType Main_Combat::MeetWithBlade(const Guard& guard) {
    const bool clash = guard.value.type_Attack == 攻击类型::普通攻击;
    if (clash) Main::CurvesTime(timeScale.defnece, true, Main::kSlowMotionCurve);
    STRLoss(guard.value.attack, kClashWaitSeconds);
    TireAttacker(guard.value);
    return clash ? GuardReply(guard, hero::kGuardImpact) : BrokenReply(guard.value);
}

HitType Main_Combat::ResolveGuard(const Guard& guard) {
    // The key is already up, so the guard rests on the perfect window or on a pose still playing.
    // A negative loss fills the gauge: an attack of 30 and an ATK of 20 give back 50.
    if (!onDefense) {
        if (shakeSworldTime <= kQuickPressSeconds)
            STRLoss(-(guard.value.attack + static_cast<float>(ATK())), kHalveWait);
        RoleAction(RoleActions::ReliefForce, guard.value);
        return GuardReply(guard, hero::kGuardRelease);
    }
    if (guard.perfect) {
        // No answer means that the attacker withstood it, and the blow is then handled like a held
        // guard.
        if (const auto result = RewardPerfectGuard(guard)) return *result;
    }
    return HoldGuard(guard);
}

/// Answers only when the attacker is finished or broken by it.
std::optional<HitType> Main_Combat::RewardPerfectGuard(const Guard& guard) {
    const HitData_Enemy& value = guard.value;
    STRLoss(-value.attack, kHalveWait);
    RoleAction(RoleActions::RaiseForce, value);

    auto* enemy = value.AttackerAs<IEnemy>();
    auto* attacker = value.AttackerAs<CombatModule>();
    if (!enemy || !attacker) return std::nullopt;
    // Comes on top of the call in ReceiveAttack: with an ATK of 20 the attacker has been charged
    // 40 before the gauge test below.
    TireAttacker(value);

    // The attacker's health is measured against the hero's maximum: with 500 and a killLine of
    // 0.1, an attacker at 50 or less can be finished.
    if (attacker->HP / static_cast<float>(MaxHP()) <= currentPlayerAttributes.killLine) {
        enemy->Interrupt(kBreakPush);
        Executions.at(1).Initialization(*this, *attacker, true);
        return GuardReply(guard, hero::kGuardImpact);
    }
    // With a hero's gauge of 100 an attacker at 39 is broken, while one at 40 is not.
    if (attacker->STR / static_cast<float>(MaxSTR()) >= kBreakBelowShare) return std::nullopt;

    STRLoss(static_cast<float>(-MaxSTR()), kClearWait);
    enemy->Interrupt(kBreakPush);
    _weapon->Hit_VFX(HitType::破招, Contact::WhereBladesMeet(*attacker, *this), {0, 0, value.hitData.angle()});
    Main::CurvesTime(1, true, Main::kSlowMotionCurve);
    ShakeToward(value.hitData.position_HitPoint, 2, shakeMode::Parrying);
    // Called for its push and pose. Its own result is dropped, and the attacker is told 规避.
    GuardReply(guard, hero::kGuardImpact);
    RoleAction(RoleActions::BreakTargetAttack, RefTo(attacker));
    return HitType::规避;
}

HitType Main_Combat::HoldGuard(const Guard& guard) {
    const HitData_Enemy& value = guard.value;
    if (value.type_Attack == 攻击类型::普通攻击) {
        // A normal blow costs half its attack. If that empties the gauge, GuardReply breaks the
        // guard unless it was perfect.
        if (STR > 0) STRLoss(value.attack / 2, value.recoveryTime);
        return GuardReply(guard, hero::kGuardImpact);
    }

    STRLoss(value.attack, value.recoveryTime);
    // This type breaks a held guard however much gauge is left, even one that was perfect.
    if (value.type_Attack == 攻击类型::破招攻击) return BrokenReply(value);

    auto* attacker = value.AttackerAs<CombatModule>();
    const WrestleOffer offer = attacker ? attacker->Wrestle(value.hitData) : WrestleOffer();
    // A wrestle needs an attacker who offers one, a blow without isFlight, and gauge left after
    // the cost above; failing any of these, it is an ordinary guard.
    if (value.isFlight || offer.level == 0 || STR <= 0) return GuardReply(guard, hero::kGuardImpact);
    StartWrestle(offer, value);
    return HitType::招架;
}

HitType Main_Combat::GuardReply(const Guard& guard, std::string_view state) {
    lockTime = kLockSeconds;
    _weapon->Disarm();
    // Only a held guard that wasn't perfect can break here; a released one gets its reply even
    // with an empty gauge.
    if (!guard.perfect && STR <= 0 && onDefense) return BrokenReply(guard.value);

    // A recoveryTime of 1.2 gives 0.6, or 0.9 with the key held. The limits apply before the
    // factor, so a held guard slides at most 1.5.
    const float push = std::clamp(guard.value.recoveryTime * 0.5f, 0.4f, 1.0f) * (onDefense ? 1.5f : 1);
    AddForece(push, guard.onRight, AddType::Defence);
    CrossFadeInFixedTime(state, 0.05f, true);
    Main_Camera::Shake(Extend_C::GetParryingVector(guard.after_Defence, direction_Right()), shakeMode::Parrying);
    RoleAction(RoleActions::AfterDefence, guard.value);
    return HitType::格挡;
}

HitType Main_Combat::BrokenReply(const HitData_Enemy& value) {
    OnThump(value.recoveryTime);
    RoleAction(RoleActions::AfterDefence, value);
    return HitType::破招;
}

void Main_Combat::OnThump(float backDistance) {
    lockTime = kLockSeconds;
    _weapon->Disarm();
    Main::CurvesTime(timeScale.defnece, true, Main::kSlowMotionCurve);
    // The limits keep the push between 2.3 and 2.5, backwards from his facing, whatever value
    // comes in.
    AddForece(std::clamp(backDistance, 2.3f, 2.5f), !direction_Right(), AddType::Defence);
    CrossFadeInFixedTime(hero::kGuardBroken, 0.1f, true);
    Main_Camera::Shake(1.5f * Extend_C::GetParryingVector(1, direction_Right()), shakeMode::Parrying);
}

HitType Main_Combat::GetHurt(const HitData_Enemy& value, float /*angle*/, Vec3 hitPoint) {
    if (isDeath) return HitType::击中;
    HPLoss(value.attack);
    if (IsTag(Main::Dashing)) return HitType::规避;
    if (HP <= 0) {
        Death();
        return HitType::击中;
    }

    STRLoss(0, kHalveWait);
    lockTime = kLockSeconds;
    _weapon->Disarm();
    const float leastPush = value.type_Attack == 攻击类型::普通攻击 ? 0.7f : 1.3f;
    // The floor depends on the type: a recoveryTime of 1.9 gives 1.0, which stands for a normal
    // blow but is raised to 1.3 for others. The push goes away from the attacker.
    AddForece(std::clamp(value.recoveryTime / 1.9f, leastPush, 2.5f), position().x > value.position().x, AddType::Hit);
    // The state name is put together at run time, so the animator needs a matching state for each
    // attack type that can land here.
    CrossFadeInFixedTime(std::string("受伤_") + NameOf(value.type_Attack), 0, true);  // "Hurt by" that type.
    ShakeToward(hitPoint, value.type_Attack == 攻击类型::重型攻击 ? 1.5f : 1, shakeMode::GetHurt);
    Event_Interrupt.Raise();
    forewarning = 0.5f;
    return HitType::击中;
}

void Main_Combat::Death() {
    CombatModule::Death();
    fight(false);
    ignoreAttack = true;
    Main_Input::control(false);
    // Losing control lets go of every key, and a charged counter strike answers that by arming the sword.
    _weapon->Disarm();
    CrossFadeInFixedTime("Death", 0.25f, true);
    _rigidbody2D->SetVelocity({0, 0});
}

void Main_Combat::DeathAfterInitialization() {
    _input->PlayeMainState();
    isDeath = false;
    // A negative loss hands back health, here the full maximum.
    HPLoss(static_cast<float>(-MaxHP()));
}

}  // namespace thornveil
