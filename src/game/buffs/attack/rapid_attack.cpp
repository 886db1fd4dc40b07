/*
 * Gives a timed bonus to attack and attack speed after a rapid attack. RoleAction starts or renews
 * the countdown and OnUpdate runs it down. Both ask for a recompute when enable changes, because
 * UpdateCharacterAttributes_Before adds the bonus only while it is set.
 */
#include "game/buffs/attack/rapid_attack.hpp"

namespace thornveil {

BuffText PlayerBuff_RapidAttack::GetTextData(int level) {
    return {"快刃", fmt::format("快速攻击后增加{0}%攻击力,{1}%攻击速度,持续{2}秒.", attack.Percent(level),
                                speed.Percent(level), duration.Decimal(level))};
}

void PlayerBuff_RapidAttack::OnStart() {
    PlayerBuff::OnStart();
    enable = false;
}

void PlayerBuff_RapidAttack::RoleAction(RoleActions action, const RoleValue& /*value*/) {
    if (action != RoleActions::RapidAttack) return;
    current = Value(duration);
    // A rapid attack during the boost only refills the time; the effect is not restarted and the
    // bonus does not grow.
    if (std::exchange(enable, true)) return;
    PlayEffect(_target->position());
    _target->UpdateCharacterAttributes();
}

void PlayerBuff_RapidAttack::OnUpdate(float deltaTime) {
    if (current <= 0) {
        // Has to fall before the recompute below, which would otherwise count the bonus in again.
        enable = false;
        StopEffect();
        _target->UpdateCharacterAttributes();
    } else {
        current -= deltaTime;
        effects->SetPosition(_target->position());
    }
}

void PlayerBuff_RapidAttack::UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                                              Attributes_Characters& attributes) {
    if (!enable) return;
    constexpr AttributesType kATK = AttributesType::ATK;
    attributes.Set(kATK, attributes[kATK] + baseAttributes[kATK] * Value(attack));
    attributes.AttackSpeed += baseAttributes.AttackSpeed * Value(speed);
}

}  // namespace thornveil
