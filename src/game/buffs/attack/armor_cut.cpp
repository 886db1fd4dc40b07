/*
 * Weakens an opponent whom the hero breaks and lets an effect trail him for the same time.
 * RoleAction hands him a separate AttributesBuff with the penalty, so OnUpdate only times and
 * moves the effect.
 */
#include "game/buffs/attack/armor_cut.hpp"

#include "game/combat/attributes_buff.hpp"

namespace thornveil {

BuffText PlayerBuff_ArmorCut::GetTextData(int level) {
    return {"削甲", fmt::format("目标破防后减少其{0}%防御力,{1}%移动速度.持续{2}秒", defense.Percent(level),
                                speed.Percent(level), duration.Decimal(level))};
}

void PlayerBuff_ArmorCut::RoleAction(RoleActions action, const RoleValue& value) {
    const auto* broken = std::get_if<Ref<CombatModule>>(&value);
    if (action != RoleActions::BreakTargetAttack || !broken || !*broken) return;
    enable = true;
    current = Value(duration);

    const auto debuff = std::make_shared<AttributesBuff>();
    // The curves hold positive shares, so a defense of 0.2 goes in as -0.2.
    debuff->values = {{AttributesType::DEF, -Value(defense)}, {AttributesType::MoveSpeed, -Value(speed)}};
    debuff->durationTime = current;
    debuff->BindingBuff(broken->Get());

    followTarget = RefTo((*broken)->Owner());
    PlayEffect(followTarget->Position());
}

void PlayerBuff_ArmorCut::OnUpdate(float deltaTime) {
    // An empty followTarget ends the effect early, before Position() is asked of it.
    if (current <= 0 || !followTarget) {
        enable = false;
        StopEffect();
    } else {
        effects->SetPosition(followTarget->Position());
        current -= deltaTime;
    }
}

}  // namespace thornveil
