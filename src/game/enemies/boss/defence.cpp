/*
 * Settles what a blow does to the boss and which hold a wrestle with him takes. `ReceiveAttack`
 * deals first with blows that need no reaction and with those from behind, then goes by his state.
 * `Defense` and `Hurt` are shared endings; a guard also raises `Event_Interrupt`, so parrying
 * breaks off his own attack and closes its `AttackScope`.
 */
#include "game/combat/attack_detection.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/enemies/boss/enemy_boss.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;

// The two guards.
constexpr int kFirm = 0;
constexpr int kDrivenBack = 1;

constexpr float kBreaksBelowShare = 0.7f;
constexpr float kLateInAttack = 0.8f;
constexpr float kAnyTime = std::numeric_limits<float>::max();

/// The first row whose attack he is in, and no further than `until`, decides the wrestle.
struct HoldRow {
    const char* attack;
    float until;
    WrestleHold hold;
};

// The hold: its state, the hero's pose, the distance, extra force, and where the attack goes on.
const HoldRow kHolds[] = {
    {"A_1", std::nextafter(0.25f, 0.0f), {"A_1_A", 1, 1.5f, 0, "A_1", 0.11f}},
    {"A_1", kAnyTime, {"A_1_B", 2, 1.5f, 0, "A_1", 0.55f}},
    {"A_2", 0.15f, {"A_2_A", 1, 1.2f, 0, "A_2", 0.1f}},
    {"A_2", 0.3f, {"A_2_B", 1, 1.2f, 0, "A_2", 0.25f}},
    {"A_2", kAnyTime, {"A_2_C", 1, 1.3f, 0, "A_2", 0.555f}},
    {"A_3", kAnyTime, {"A_3_A", 2, 2.4f, 1.5f, "A_3", 0.8f}},
    {"B_2_1", kAnyTime, {"B_2_A", 2, 2.6f, 1}},
    {"B_2_2", kAnyTime, {"B_2_B", 2, 1.3f}},
    {"B_2_3", kAnyTime, {"B_2_C", 2, 1.3f, 0, "B_2_3", 0.42f}},
    {"B_3_1", kAnyTime, {"B_3_A", 2, 2.3f}},
    {"B_3_2", kAnyTime, {"B_3_B", 2, 2.3f, 1}},
    {"C_1", kAnyTime, {"B_3_B", 2, 2.3f, 1}},
    {"B_3_3", kAnyTime, {"B_3_C", 1, 1.2f, 0, "B_3_3", 0.55f}},
};

bool IsNormal(const HitData_Enemy& blow) {
    return blow.type_Attack == 攻击类型::普通攻击;
}

}  // namespace

HitType Enemy_Boss::ReceiveAttack(const HitData_Enemy& value) {
    if (const auto answer = AnswerWithoutReaction(value)) return *answer;
    // A dash under way, or just being faded into, covers his back as well.
    if (IsFromBehind(value) && !IsTag(Words::Dashing) && !NextTag(Words::Dashing)) return Hurt(value);

    switch (GetState()) {
        case 敌人状态::闪避: return HitType::规避;
        case 敌人状态::自由:
            // Free by state but in some other clip, he cannot raise a guard and merely endures.
            if (!IsName(Words::MoveOrIdle) && !NextName(Words::MoveOrIdle) && !IsTag(Words::After_Defense))
                return Endure(value);
            // With no endurance left, the guard fails and he is interrupted.
            return STR <= 0 ? Interrupt(value) : Defense(value, kFirm);
        case 敌人状态::轻击: return Defense(value, kFirm);
        case 敌人状态::进攻: return ReceiveWhileWindingUp(value);
        case 敌人状态::硬直: return Endure(value);
        case 敌人状态::受伤: return Hurt(value);
        case 敌人状态::重击: break;
    }
    return IsBrokenBy(value, kBreaksBelowShare) ? Interrupt(value)
                                                : Defense(value, IsNormal(value) ? kFirm : kDrivenBack);
}

HitType Enemy_Boss::ReceiveWhileWindingUp(const HitData_Enemy& value) {
    if (getHurtLevel != 受伤反馈::二级) return IsNormal(value) ? ShrugOff(value) : Hurt(value);
    // From here the level is 二级. Heavy attacks endure whatever comes, while light ones guard
    // against plain blows.
    if (attackIndex > kLastLightAttack) return Endure(value);
    if (IsNormal(value)) return Defense(value, kFirm);
    // A heavy blow at 0.5 of the clip hurts him; at 0.85 it is guarded, but drives him back.
    return NormalisedTime() >= kLateInAttack ? Defense(value, kDrivenBack) : Hurt(value);
}

HitType Enemy_Boss::Hurt(const HitData_Enemy& value) {
    const HitType answer = GetHurt(value);
    // Set after `GetHurt`, so the full wait stands whatever that call leaves behind.
    interval_ATK = parameters.attackInterval;
    return answer;
}

/// Unlike other opponents' guards, his leaves the countdown alone and takes no account of his mass.
HitType Enemy_Boss::Defense(const HitData_Enemy& value, int state) {
    _weapon->Disarm();
    _animator->SetFloat("State_After_Defense", static_cast<float>(state));
    CrossFadeInFixedTime(Words::After_Defense, 0.1f, true);
    // A recovery time of 0.4 pushes with 0.4 on a firm guard and with 0.8 when he is driven back.
    PushBack(value.recoveryTime * (state == kDrivenBack ? 2.0f : 1.0f));
    getHurtLevel = 受伤反馈::一级;
    STRLoss(value.attack, Recovery_MP_Hit);
    // Raised last, so its listeners find the guard's fade requested and the level already lowered.
    Event_Interrupt.Raise();
    return state == kDrivenBack ? HitType::破招 : HitType::格挡;
}

WrestleOffer Enemy_Boss::Wrestle(const HitData& value) {
    for (const HoldRow& row : kHolds) {
        // Rows of one attack must stay in rising order of `until`. `A_2` at 0.15 takes its first
        // row, at 0.2 the second and at 0.4 the third; `A_1` at exactly 0.25 falls to its second,
        // as the first ends just below.
        if (IsName(row.attack) && NormalisedTime() <= row.until) return OfferWrestle(value, row.hold);
    }
    return {};
}

}  // namespace thornveil::ZavAI
