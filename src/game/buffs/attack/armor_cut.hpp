#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "削甲", the armour cut: an opponent whom the hero breaks is softer and slower for a while. Breaks stack.
class PlayerBuff_ArmorCut final : public PlayerBuff {
public:
    static constexpr int kId = 3;
    static constexpr BuffCurve duration{"PlayerBuff_ArmorCut_duration"};
    static constexpr BuffCurve defense{"PlayerBuff_ArmorCut_defense"};
    static constexpr BuffCurve speed{"PlayerBuff_ArmorCut_speed"};

    PlayerBuff_ArmorCut() : PlayerBuff(kId, "PlayerBuff_ArmorCut") {}
    static BuffText GetTextData(int level);

private:
    void RoleAction(RoleActions action, const RoleValue& value) override;
    void OnUpdate(float deltaTime) override;

    Ref<Object> followTarget;  ///< The opponent broken last.
    float current = 0;         ///< Seconds for which the effect still follows him.
};

}  // namespace thornveil
