#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "恢复", recovery: the hero heals steadily once he has gone unhurt for a while.
class PlayerBuff_RestoreHP final : public PlayerBuff {
public:
    static constexpr int kId = 9;
    static constexpr BuffCurve value{"PlayerBuff_RestoreHP_value"};
    static constexpr BuffCurve restoreTime{"PlayerBuff_RestoreHP_restoreTime"};

    PlayerBuff_RestoreHP() : PlayerBuff(kId, "PlayerBuff_RestoreHP") {}
    static BuffText GetTextData(int level);

private:
    void RoleAction(RoleActions action, const RoleValue& payload) override;
    void OnUpdate(float deltaTime) override;
    void ShowHealing(bool shown);

    float hitTime = 0;           ///< Seconds until the healing starts.
    bool effectsPlayer = false;  ///< The effect is playing.
};

}  // namespace thornveil
