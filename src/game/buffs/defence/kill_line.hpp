#pragma once

#include "game/buffs/player_buff.hpp"
#include "game/hero/main_combat.hpp"
#include "game/hero/player_attributes_buff.hpp"

namespace thornveil {

/// "致命破绽", the fatal opening: a perfect guard finishes an opponent who has more health left.
class PlayerBuff_Defense_KillLine final : public PlayerBuff, public IPlayerAttributesBuff {
public:
    static constexpr int kId = 8;
    static constexpr BuffCurve bonus{"PlayerBuff_Defense_KillLine_bonus"};

    PlayerBuff_Defense_KillLine() : PlayerBuff(kId) {}

    static BuffText GetTextData(int level) {
        return {"致命破绽", fmt::format("抬刀斩杀线提升{0}%.", bonus.Percent(level))};
    }

    /// Anyone but the hero counts as no target.
    void BindingBuff(CombatModule* target, Callback action) override {
        PlayerBuff::BindingBuff(dynamic_cast<Main_Combat*>(target), std::move(action));
    }

    void UpdateCharacterAttributes(Attributes_Player /*baseAttributes*/, Attributes_Player& attributes) override {
        attributes.killLine += Value(bonus);
    }

private:
    void OnStart() override { _target->UpdateCharacterAttributes(); }
};

}  // namespace thornveil
