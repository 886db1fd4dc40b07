#pragma once

#include "game/buffs/player_buff.hpp"
#include "game/hero/player_attributes_buff.hpp"

namespace thornveil {

/// "守将", the keeper: both windows of a perfect defence are longer, and each one adds to the hero's endurance for
/// good.
class PlayerBuff_Defense final : public PlayerBuff, public IPlayerAttributesBuff, public IAttributesBuff {
public:
    static constexpr int kId = 7;
    static constexpr BuffCurve growth{"PlayerBuff_Defense_growth"};
    static constexpr BuffCurve bonus{"PlayerBuff_Defense_bonus"};

    PlayerBuff_Defense() : PlayerBuff(kId, "PlayerBuff_Defense") {}
    static BuffText GetTextData(int level);

    /// Anyone but the hero counts as no target.
    void BindingBuff(CombatModule* target, Callback action) override;

    void UpdateCharacterAttributes(Attributes_Player baseAttributes, Attributes_Player& attributes) override;
    void UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                          Attributes_Characters& attributes) override;

private:
    void OnStart() override;
    void RoleAction(RoleActions action, const RoleValue& payload) override;
    void OnUpdate(float deltaTime) override;

    float value = 0;  ///< The endurance gained so far.
};

}  // namespace thornveil
