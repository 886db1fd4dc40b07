/*
 * Answers a clean hit with a second loss of health on the target and gives the hero part of it
 * back. RoleAction must strike first, since the heal is worked out from what the target's HPLoss
 * returns.
 */
#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "追猎", the hunt: every hit does extra damage, and part of that heals the hero.
class PlayerBuff_LineAttack final : public PlayerBuff {
public:
    static constexpr int kId = 1;
    static constexpr BuffCurve attackBonus{"PlayerBuff_LineAttack_attackBonus"};
    static constexpr BuffCurve suckBonus{"PlayerBuff_LineAttack_suckBonus"};

    PlayerBuff_LineAttack() : PlayerBuff(kId, "PlayerBuff_LineAttack") {}

    static BuffText GetTextData(int level) {
        return {"追猎", fmt::format("攻击目标时附加{0}%额外伤害，并回复造成伤害值{1}%的血量．",
                                    attackBonus.Percent(level), suckBonus.Percent(level))};
    }

private:
    void OnStart() override {
        PlayerBuff::OnStart();
        // Looked up once here; RoleAction places the effect from it at each hit.
        followTarget = RefTo(Hips());
    }

    void RoleAction(RoleActions action, const RoleValue& value) override {
        const AttackHitData* hit = CleanHit(action, value);
        if (!hit) return;
        const float dealt = hit->weapon.target->HPLoss(hit->blow.attack * Value(attackBonus));
        // A negative loss is a gain: 40 dealt with a suckBonus of 0.25 passes -10.
        _target->HPLoss(Value(suckBonus) * -dealt);
        PlayEffect(followTarget->Position() + offset);
    }

    Vec3 offset{0, 0, -0.5f};
    Ref<Object> followTarget;
};

}  // namespace thornveil
