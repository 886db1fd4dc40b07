#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "守恒", conservation: spent endurance comes back as health, and lost health as endurance.
class PlyaerBuff_Exchange final : public PlayerBuff {
public:
    static constexpr int kId = 10;
    static constexpr BuffCurve hp{"PlyaerBuff_Exchange_hp"};
    static constexpr BuffCurve str{"PlyaerBuff_Exchange_str"};

    PlyaerBuff_Exchange() : PlayerBuff(kId) {}

    static BuffText GetTextData(int level) {
        return {"守恒", fmt::format("消耗体力时恢复该值{0}%血量,消耗血量时恢复该值{1}%体力.", hp.Percent(level),
                                    str.Percent(level))};
    }

private:
    void RoleAction(RoleActions action, const RoleValue& value) override {
        // What it gives back is announced as a negative amount, so it never feeds itself.
        const auto* amount = std::get_if<float>(&value);
        if (!amount || *amount <= 0) return;
        if (action == RoleActions::STRChange) _target->HPLoss(-Value(hp) * *amount);
        if (action == RoleActions::HPChange) _target->STRLoss(-Value(str) * *amount, 0);
    }
};

}  // namespace thornveil
