#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "尖刺", the sting: every hit also takes a share of the target's whole health.
class PlayerBuff_PoisonSting final : public PlayerBuff {
public:
    static constexpr int kId = 11;
    static constexpr BuffCurve value{"PlayerBuff_PoisonSting_value"};

    PlayerBuff_PoisonSting() : PlayerBuff(kId) {}
    static BuffText GetTextData(int level);

private:
    void RoleAction(RoleActions action, const RoleValue& payload) override;
};

}  // namespace thornveil
