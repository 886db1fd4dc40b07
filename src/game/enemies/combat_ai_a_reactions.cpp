// What an opponent can do when it is struck. Each kind's `ReceiveAttack` chooses among these.

#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;

// Holds the answers to a blow, from a plain loss of hit points through hurt and guard to a full
// interrupt. ReceiveAsFencer shows how they fit together: it settles blows without reaction and
// blows from behind, then chooses by GetState, which is derived from getHurtLevel, the animation
// tags and the weapon. Hurt, guard and interrupt reset the level, disarm the weapon, shorten or
// reset the attack countdown and raise Event_Interrupt, which stops the running sequence.
constexpr float kReactionFadeSeconds = 0.1f;
constexpr float kGuardStiffness = 1.25f;  ///< Divides the knock-back of a guarded blow.
constexpr float kShrugDivisor = 1.2f;
constexpr float kShrugHitStopSeconds = 0.1f;
constexpr float kFencerBreakShare = 0.5f;
constexpr float kShortestRiposteSeconds = 0.2f;
constexpr float kLongestRiposteSeconds = 999;

// What a reaction leaves of the waits for the next attack and the next dash.
constexpr float kLeftByHurt = 0.6f;
constexpr float kLeftByHeavyHurt = 0.1f;
constexpr float kLeftByGuard = 0.8f;
constexpr float kLeftByHeavyGuard = 0.5f;

}  // namespace

敌人状态 ComBatAI_A::GetState() const {
    const bool armed = _weapon->isActive();
    // The order matters: the levels 零级 and 三级 outrank the animation, so an evading opponent counts
    // as evading even in an attack pose.
    if (getHurtLevel == 受伤反馈::零级) return 敌人状态::闪避;
    if (getHurtLevel == 受伤反馈::三级) return armed ? 敌人状态::重击 : 敌人状态::硬直;
    if (getHurtLevel == 受伤反馈::二级 || IsTag(Words::Attack)) return armed ? 敌人状态::轻击 : 敌人状态::进攻;
    return IsTag(Words::GetHurt) || IsTag(Words::Interrupt) ? 敌人状态::受伤 : 敌人状态::自由;
}

HitType ComBatAI_A::GetHurt(const HitData_Enemy& value) {
    // A dash stopped by this hurt does not get to put its level back, so it is set here.
    getHurtLevel = 受伤反馈::一级;
    _weapon->Disarm();
    // Turning to the attacker first makes PushBack, which goes against the facing, drive it away
    // from him.
    direction_Right(position().x < value.position().x);
    // Flips the branch on each hurt, so that two in a row do not use the same one.
    AnimatorBranch(AnimatorBranch() == 1 ? -1 : 1);
    CrossFadeInFixedTime(Words::GetHurt, kReactionFadeSeconds, true);
    PushBack(value.recoveryTime / parameters.mass);
    HPLoss(value.attack);
    Hasten(value, kLeftByHurt, kLeftByHeavyHurt);
    Event_Interrupt.Raise();
    return HitType::击中;
}

HitType ComBatAI_A::After_Defence(const HitData_Enemy& value, float angle) {
    getHurtLevel = 受伤反馈::一级;
    _weapon->Disarm();
    if (angle != kNoAngle) _animator->SetFloat(Words::After_Defense, angle);
    CrossFadeInFixedTime(Words::After_Defense, kReactionFadeSeconds, true);
    // A guard does not turn it, so the direction comes from the positions. A recoveryTime of 5 at
    // mass 2 pushes by 5 / 1.25 / 2 = 2.
    Push(value.recoveryTime / kGuardStiffness / parameters.mass, position().x > value.position().x);
    STRLoss(value.attack, Recovery_MP_Hit);
    Hasten(value, kLeftByGuard, kLeftByHeavyGuard);
    Event_Interrupt.Raise();
    return HitType::格挡;
}

void ComBatAI_A::Hasten(const HitData_Enemy& blow, float afterNormal, float afterHeavy) {
    // With 2 seconds left, a normal hurt leaves 1.2 and any other type 0.2. The wait for the dash
    // shrinks by the normal share in both cases.
    interval_ATK *= blow.type_Attack == 攻击类型::普通攻击 ? afterNormal : afterHeavy;
    _mobileModules.dashTime *= afterNormal;
}

HitType ComBatAI_A::Interrupt(const HitData_Enemy& value) {
    Interrupt(value.recoveryTime);
    return HitType::破招;
}

void ComBatAI_A::Interrupt(float backDistance) {
    // Comes first because it sets the countdown to one attackInterval, which the last line then
    // replaces with two.
    Initialization();
    parameters.getHurtTime = 0;
    STR = static_cast<float>(MaxSTR());
    CrossFadeInFixedTime(Words::Interrupt, kReactionFadeSeconds, true);
    PushBack(backDistance);
    interval_ATK = 2 * parameters.attackInterval;
}

void ComBatAI_A::Initialization() {
    Event_Hit.Clear();
    getHurtLevel = 受伤反馈::一级;
    _weapon->Disarm();
    Event_Interrupt.Raise();
    _animator->SetEnabled(true);
    _weapon->enabled(true);
    SetEnabled(true);
    interval_ATK = parameters.attackInterval;
}

void ComBatAI_A::Disable_AI() {
    // Initialization switches the component on, so switching it off has to follow.
    Initialization();
    SetEnabled(false);
}

void ComBatAI_A::Enable_AI() {
    SetEnabled(true);
    // An interval of 4 gives a first wait between 2 and 4 seconds, so opponents enabled together
    // need not strike together.
    interval_ATK = parameters.attackInterval * Rng().Range(0.5f, 1.0f);
}

std::optional<HitType> ComBatAI_A::AnswerWithoutReaction(const HitData_Enemy& blow) {
    if (blow.noAction) return Endure(blow);
    // Once dead it still reports a hit, but loses nothing more.
    return isDeath ? std::optional(HitType::击中) : std::nullopt;
}

bool ComBatAI_A::IsFromBehind(const HitData_Enemy& blow) const {
    return (blow.position().x < position().x) == direction_Right();
}

HitType ComBatAI_A::Endure(const HitData_Enemy& blow) {
    HPLoss(blow.attack);
    return HitType::击中;
}

HitType ComBatAI_A::ShrugOff(const HitData_Enemy& blow) {
    hitTime = kShrugHitStopSeconds;
    // A blow of 60 costs 50.
    HPLoss(blow.attack / kShrugDivisor);
    return HitType::击中;
}

bool ComBatAI_A::IsBrokenBy(const HitData_Enemy& blow, float belowShare) const {
    // Strictly below: with a share of 0.5, 50 of 100 endurance still holds.
    return blow.type_Attack == 攻击类型::破招攻击 && STR / static_cast<float>(MaxSTR()) < belowShare;
}

HitType ComBatAI_A::ReceiveAsFencer(const HitData_Enemy& blow) {
    if (const auto answer = AnswerWithoutReaction(blow)) return *answer;
    if (IsFromBehind(blow)) return GetHurt(blow);

    switch (GetState()) {
        case 敌人状态::闪避: return HitType::规避;
        case 敌人状态::硬直: return Endure(blow);
        case 敌人状态::受伤: return GetHurt(blow);
        case 敌人状态::进攻:
        case 敌人状态::重击: return IsBrokenBy(blow, kFencerBreakShare) ? Interrupt(blow) : Endure(blow);
        case 敌人状态::自由:
        case 敌人状态::轻击: break;
    }
    // States that reach this point can guard, but not with empty endurance: then any blow
    // interrupts.
    if (STR <= 0) return Interrupt(blow);
    // An overdue countdown would start a sequence on the next Update. Raised to 0.2, it leaves
    // 0.16 seconds after a normal guarded blow, since After_Defence multiplies it by 0.8.
    interval_ATK = std::clamp(interval_ATK, kShortestRiposteSeconds, kLongestRiposteSeconds);
    return After_Defence(blow, kNoAngle);
}

}  // namespace thornveil::ZavAI
