/*
 * Waits a moment after a guarded attack, then strikes the living targets near its point of contact
 * with a share of its force. They are looked up after the wait, so it hits those who stand there
 * by then.
 */
#include "game/buffs/defence/shock_wave.hpp"

#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr int kDelayMilliseconds = 100;
constexpr float kRadius = 1.5f;
const Vec3 kTowardCamera{0, 0, -10};

}  // namespace

BuffText PlayerBuff_ShockWave::GetTextData(int level) {
    return {"冲击波", fmt::format("防御攻击后生成冲击波,反弹该攻击的{0}%伤害.", attack.Percent(level))};
}

void PlayerBuff_ShockWave::RoleAction(RoleActions action, const RoleValue& value) {
    const auto* guarded = std::get_if<HitData_Enemy>(&value);
    if (action != RoleActions::AfterDefence || !guarded) return;
    // The blow is copied into the step, since the payload is only a reference and may be gone when
    // the delay ends.
    After(kDelayMilliseconds, [this, blow = *guarded] { Reflect(blow); });
}

void PlayerBuff_ShockWave::Reflect(const HitData_Enemy& guarded) const {
    Main_Combat& hero = Main::GetCombat();
    const Vec3 centre = guarded.hitData.position_HitPoint;
    for (const HitData_Wepon& hit : TargetsAround(centre, kRadius)) {
        if (hit.target->isDeath) continue;
        hero.HitObject(hit, {.attacker = RefTo(hero), .noAction = true, .attack = guarded.attack * Value(attack)},
                       false);
        PlayEffect(centre + kTowardCamera);
    }
}

}  // namespace thornveil
