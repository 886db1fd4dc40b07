/*
 * Decides what the axeman's clip events do, how he takes a blow and what follows one of his own.
 * `Event` sets `getHurtLevel` as it arms the axe, `ReceiveAttack` weighs that level and his state,
 * and an interrupt puts it back. The counter is started in `thread_Attack`, the handle that
 * `MayStartSequence` checks, so no new sequence begins beside it.
 */
#include "game/enemies/axe/enemy_axe_a.hpp"

#include "game/combat/attack_detection.hpp"
#include "game/data/animator_vocabulary.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;
using enum 受伤反馈;

constexpr int kLastSoundEvent = 7;
constexpr int kLastCounteredId = 101;
constexpr int kDashStrikeId = 102;
constexpr int kWhirlwindId = 103;
constexpr float kBreaksBelowShare = 0.7f;
constexpr float kHoldDistance = 2;
constexpr float kLongestPursuit = 10;

}  // namespace

void Enemy_Axe_A::StartMethod() {
    ComBatAI_A::StartMethod();
    wrestleManner.resetsAI = true;
}

bool Enemy_Axe_A::MayStartSequence() const {
    return !thread_Attack && !IsTag(Words::Interrupt) && _mobileModules.isEnabled;
}

bool Enemy_Axe_A::WantsToAttack() const {
    return interval_ATK < 0 && MayStartSequence();
}

void Enemy_Axe_A::OnSequenceInterrupted() {
    getHurtLevel = 一级;
    背后击中 = false;
}

bool Enemy_Axe_A::IsHeavy(int attackId) const {
    return GetAttackData(attackId)->type_Attack != 攻击类型::普通攻击;
}

// One number has three uses: 0 disarms, 1 to 7 play a sound, and the attack ids up to 103 arm the
// axe. Other values do nothing.
void Enemy_Axe_A::Event(int value) {
    if (value == 0) {
        _weapon->Disarm();
        fight(false);
    } else if (value > 0 && value <= kLastSoundEvent) {
        PlayClip_AudioVFX(value);
    } else if (value >= kFirstAttackId && value <= kWhirlwindId) {
        if (value != kWhirlwindId) AttackDashing();
        // The level goes first: arming casts at once, and the answer to that may reset it.
        getHurtLevel = value == kWhirlwindId || IsHeavy(value) ? 三级 : 二级;
        _weapon->SetActive(value, true);
    }
}

HitType Enemy_Axe_A::ReceiveAttack(const HitData_Enemy& value) {
    // A 三级 left over from a finished attack would still shield him from behind and out of a clip,
    // so it is dropped before the checks below use it.
    if (!value.noAction && getHurtLevel == 三级 && IsTag(Words::Unrestricted)) getHurtLevel = 一级;
    if (const auto answer = AnswerWithoutReaction(value)) return *answer;
    if (IsFromBehind(value) && getHurtLevel != 三级) return GetHurt(value);

    switch (GetState()) {
        case 敌人状态::闪避: return HitType::规避;
        case 敌人状态::自由:
        case 敌人状态::受伤:
            // With tolerance he shrugs the blow off, and strikes back if no sequence is running.
            if (!parameters.Tolerance()) return GetHurt(value);
            if (MayStartSequence()) StartAttackSequence();
            return ShrugOff(value);
        case 敌人状态::进攻: return value.type_Attack == 攻击类型::普通攻击 ? ShrugOff(value) : GetHurt(value);
        case 敌人状态::硬直: return ShrugOff(value);
        case 敌人状态::轻击: return HitType::格挡;
        case 敌人状态::重击: break;
    }
    // Of the states listed, 重击 alone comes this far.
    return IsBrokenBy(value, kBreaksBelowShare) ? Interrupt(value) : Endure(value);
}

void Enemy_Axe_A::After_HitObject(const HitData_Wepon& value, HitType type) {
    const int attackId = value.data_Wepon.id;
    if (attackId == kDashStrikeId) return;

    // Leaving out the charge strike keeps one counter from setting off another.
    if (type == HitType::格挡 && attackId <= kLastCounteredId && 变换击 && Rng().Range(0, 4) == 0 &&
        !IsName(kChargeStrike)) {
        // A guard that has beaten him leaves him in no state to answer it.
        if (NextTag(Words::Interrupt)) return;
        hitTime = 0.15f;
        // `IsRunning` is read before the counter takes over the handle, so `Counter` learns
        // whether it displaced a sequence.
        return StartRoutine(thread_Attack, Counter(thread_Attack.IsRunning()));
    }
    // Early in these two clips another blow is still to come, so he follows a hero who has been
    // knocked away.
    const bool moreToCome =
        (IsName(kChargeStrike) && NormalisedTime() < 0.2f) || (IsName(kJabAndSweep) && NormalisedTime() < 0.5f);
    if (IsHeavy(attackId) && moreToCome) {
        // With a range of 2, a hero at 5 is pursued for 3, one at 1 for 0, and one at 15 for the
        // limit of 10.
        Pursue(std::clamp(targetDistace() - attackRange_Average, 0.0f, kLongestPursuit), direction_Right(),
               kLongestPursuit);
    }
}

WrestleOffer Enemy_Axe_A::Wrestle(const HitData& value) {
    const auto hold = [&](const char* state, int level, float extraForce = 0) {
        return OfferWrestle(value, {state, level, kHoldDistance, extraForce});
    };
    if (IsName(kChargeStrike)) return hold("Attack_A_EX", 1, 1);
    if (IsName(kChop)) return hold("Attack_A_EX", 1);
    if (IsName(kJabAndSweep)) return hold("Attack_B_EX", 2);
    if (IsName(kDashStrike)) return hold("Attack_C_EX", 2);
    if (IsName(kWhirlwind)) return hold("Attack_D_EX", 2);
    // The run-up `kCharge` has no hold, so a wrestle during it gets the empty offer.
    return {};
}

}  // namespace thornveil::ZavAI
