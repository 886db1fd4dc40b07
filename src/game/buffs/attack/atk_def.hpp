/*
 * Raises attack and defence by the same share of their base values. OnStart asks for a recompute,
 * so that the bonus need not wait for some later change.
 */
#pragma once

#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// "天赋", talent: more attack and more defence.
class PlyaerBuff_ATK_DEF final : public PlayerBuff, public IAttributesBuff {
public:
    static constexpr int kId = 12;
    static constexpr BuffCurve value{"PlyaerBuff_ATK_DEF_value"};

    PlyaerBuff_ATK_DEF() : PlayerBuff(kId) {}

    static BuffText GetTextData(int level) {
        return {"天赋", fmt::format("提升{0}%攻击力与防御力!", value.Percent(level))};
    }

    void UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                          Attributes_Characters& attributes) override {
        // The share is of baseAttributes, not of the running total, so it does not compound; the
        // cast drops the fraction, and 0.15 of 33 adds 4.
        attributes.ATK += static_cast<int>(Value(value) * baseAttributes[AttributesType::ATK]);
        attributes.DEF += static_cast<int>(Value(value) * baseAttributes[AttributesType::DEF]);
    }

private:
    void OnStart() override { _target->UpdateCharacterAttributes(); }
};

}  // namespace thornveil
