/*
 * Takes a share of the target's maximum health on a clean hit and draws a brief line across the
 * wound.
 */
#include "game/buffs/attack/poison_sting.hpp"

#include "game/hero/hero_vocabulary.hpp"
#include "game/hero/line_vfx.hpp"

namespace thornveil {

namespace {

constexpr float kFlashReach = 0.1f;
constexpr float kFlashWidth = 0.1f;
constexpr float kFlashSeconds = 0.05f;

/// A red line through the wound, mirroring the blade's path.
void Flash(const HitData& hit) {
    const Vec2 way = Normalized(Vec2(hit.position_HitPoint - hit.position_Origina()));
    // Only y changes sign: a way of (0.6, 0.8) gives a reach of (0.06, -0.08) to either side of
    // the hit point.
    const Vec3 reach = kFlashReach * Vec3(way.x, -way.y, 0);
    const auto line = LineVFX::Make({}, hit.position_HitPoint + reach, hit.position_HitPoint - reach, 0, kFlashWidth);
    line->lineTime = kFlashSeconds;
    line->color = hero::kRed;
}

}  // namespace

BuffText PlayerBuff_PoisonSting::GetTextData(int level) {
    return {"尖刺", fmt::format("击中目标时,附带目标最大生命值{0}%的伤害.", value.FinePercent(level))};
}

void PlayerBuff_PoisonSting::RoleAction(RoleActions action, const RoleValue& payload) {
    const AttackHitData* hit = CleanHit(action, payload);
    // Null for an action that is no clean hit and for a target without a CombatModule; neither
    // gets damage or a line.
    auto* fighter = hit ? hit->weapon.target->GetBaseObjcet<CombatModule>() : nullptr;
    if (!fighter) return;
    fighter->HPLoss(Value(value) * static_cast<float>(fighter->MaxHP()));
    Flash(hit->weapon.data_Wepon);
}

}  // namespace thornveil
