#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "快刃", the quick blade: a rapid attack makes the hero stronger and faster for a while. `enable` is that boost.
class PlayerBuff_RapidAttack final : public PlayerBuff, public IAttributesBuff {
public:
    static constexpr int kId = 2;
    static constexpr BuffCurve duration{"PlayerBuff_RapidAttack_duration"};
    static constexpr BuffCurve attack{"PlayerBuff_RapidAttack_attack"};
    static constexpr BuffCurve speed{"PlayerBuff_RapidAttack_speed"};

    PlayerBuff_RapidAttack() : PlayerBuff(kId, "PlayerBuff_RapidAttack") {}
    static BuffText GetTextData(int level);

    void UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                          Attributes_Characters& attributes) override;

private:
    void OnStart() override;
    void RoleAction(RoleActions action, const RoleValue& value) override;
    void OnUpdate(float deltaTime) override;

    float current = 0;  ///< Seconds of boost left.
};

}  // namespace thornveil
