#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "替身", the stand-in: the hero slips away from a fatal blow, healed, and leaves a blast where he stood.
class PlayerBuff_Resurrection final : public PlayerBuff {
public:
    static constexpr int kId = 4;
    static constexpr BuffCurve attack{"PlayerBuff_Resurrection_attack"};
    static constexpr BuffCurve cooling{"PlayerBuff_Resurrection_cooling"};

    PlayerBuff_Resurrection() : PlayerBuff(kId, "PlayerBuff_Resurrection") {}
    static BuffText GetTextData(int level);

private:
    void RoleAction(RoleActions action, const RoleValue& value) override;
    void OnUpdate(float deltaTime) override;
    void Blast() const;

    float currentCoolingTime = 0;  ///< Seconds until it can save him again.
};

}  // namespace thornveil
