// How the sword-and-shield enemy takes a blow, and how he locks blades.

#include "game/enemies/shield/enemy_sword_shield.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float kBreakBelowShare = 0.7f;
constexpr float kGuardsAboveTolerances = 2;
constexpr float kSecondCutAt = 0.5f;  ///< The normalised time that parts the two cuts of "C_2".
constexpr int kHigh = 1;
constexpr int kLow = 3;

}  // namespace

HitType Enemy_Sword_Shield::ReceiveAttack(const HitData_Enemy& value) {
    if (const auto answer = AnswerWithoutReaction(value)) return *answer;

    // Only the states 进攻, 自由 and 重击 ask for the side: a blow from behind hurts him there, while
    // 闪避, 轻击 and 硬直 give one answer for both sides.
    const bool behind = IsFromBehind(value);
    switch (GetState()) {
        case 敌人状态::闪避: return HitType::规避;
        case 敌人状态::轻击: return HitType::格挡;
        case 敌人状态::硬直: return Endure(value);
        case 敌人状态::进攻: return behind ? GetHurt(value) : Endure(value);
        case 敌人状态::自由:
            if (behind) return GetHurt(value);
            return STR <= 0 ? Interrupt(value) : After_Defence(value, kNoAngle);
        case 敌人状态::重击:
            if (behind) return GetHurt(value);
            return IsBrokenBy(value, kBreakBelowShare) ? Interrupt(value) : After_Defence(value, kNoAngle);
        // The other listed states have returned by now; this one goes on to the tolerance rules
        // below.
        case 敌人状态::受伤: break;
    }
    if (!parameters.Tolerance()) return GetHurt(value);
    // With a maxTolerance of 1.5 he guards once getHurtTime is past 3; at exactly 3 he still
    // endures.
    const bool fedUp = parameters.getHurtTime > kGuardsAboveTolerances * parameters.maxTolerance;
    return fedUp ? After_Defence(value, kNoAngle) : Endure(value);
}

WrestleOffer Enemy_Sword_Shield::Wrestle(const HitData& value) {
    // No offer sets resumeState, so none of these attacks goes on after the lock.
    const auto offer = [&](const char* state, int level, float distance, float extraForce = 0) {
        return OfferWrestle(value, {.state = state, .level = level, .distance = distance, .extraForce = extraForce});
    };
    if (IsName("A_1")) return offer("A_EX", kLow, 1.5f);
    if (IsName("A_3")) return offer("B_EX", kHigh, 1.2f, 1.5f);
    if (IsName("D_2")) return offer("C_EX", kHigh, 1.3f);
    // At 0.49 the lock is still the low one at 1.3; at exactly 0.5 it is the high one at 1.5, with
    // the extra force.
    if (IsName("C_2"))
        return NormalisedTime() < kSecondCutAt ? offer("D_EX", kLow, 1.3f) : offer("E_EX", kHigh, 1.5f, 1);
    if (IsName("D_1")) return offer("F_EX", kLow, 2);
    return {};
}

}  // namespace thornveil::ZavAI
