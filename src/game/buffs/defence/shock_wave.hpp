#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "冲击波", the shock wave: part of every guarded blow goes back into whoever stands near.
class PlayerBuff_ShockWave final : public PlayerBuff {
public:
    static constexpr int kId = 5;
    static constexpr BuffCurve attack{"PlayerBuff_ShockWave_attack"};

    PlayerBuff_ShockWave() : PlayerBuff(kId, "PlayerBuff_ShockWave") {}
    static BuffText GetTextData(int level);

private:
    void RoleAction(RoleActions action, const RoleValue& value) override;
    void Reflect(const HitData_Enemy& guarded) const;
};

}  // namespace thornveil
