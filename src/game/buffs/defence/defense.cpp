/*
 * Lengthens the hero's perfectDEF times and raises his MaxMP with each RaiseForce or ReliefForce.
 * RoleAction adds to value and asks for a recompute, in which the two attribute methods put the
 * bonuses in; neither of them looks at enable.
 */
#include "game/buffs/defence/defense.hpp"

#include "game/hero/main_combat.hpp"

namespace thornveil {

namespace {

constexpr int kChimeMilliseconds = 200;  // once the clash has rung out
constexpr int kGlowMilliseconds = 1000;

}  // namespace

BuffText PlayerBuff_Defense::GetTextData(int level) {
    return {"守将", fmt::format("抬刀&调节时间延长{0}%,期间触发防御后体力永久增加{1}.", bonus.Percent(level),
                                growth.Whole(level))};
}

void PlayerBuff_Defense::BindingBuff(CombatModule* target, Callback action) {
    // Only a Main_Combat can carry this buff; for another CombatModule the cast gives null, and
    // the base receives that.
    PlayerBuff::BindingBuff(dynamic_cast<Main_Combat*>(target), std::move(action));
}

void PlayerBuff_Defense::OnStart() {
    PlayerBuff::OnStart();
    _target->UpdateCharacterAttributes();
    enable = false;
}

void PlayerBuff_Defense::RoleAction(RoleActions action, const RoleValue& /*payload*/) {
    if (action != RoleActions::RaiseForce && action != RoleActions::ReliefForce) return;
    enable = true;
    // Summed before the recompute, so this gain is already in it; with a growth of 2, three
    // defences add 6.
    value += Value(growth);
    _target->UpdateCharacterAttributes();
    PlayEffect(_target->position());
    After(kChimeMilliseconds, [this] { effects->Require<AudioSource>().Play(); });
    After(kGlowMilliseconds, [this] { enable = false; });
}

void PlayerBuff_Defense::OnUpdate(float /*deltaTime*/) {
    effects->SetPosition(_target->position());
}

void PlayerBuff_Defense::UpdateCharacterAttributes(Attributes_Player baseAttributes, Attributes_Player& attributes) {
    // A share of the base: 0.2 with a bonus of 0.5 gains 0.1.
    attributes.perfectDEF_D += baseAttributes.perfectDEF_D * Value(bonus);
    attributes.perfectDEF_U += baseAttributes.perfectDEF_U * Value(bonus);
}

void PlayerBuff_Defense::UpdateCharacterAttributes_Before(Attributes_Characters /*baseAttributes*/,
                                                          Attributes_Characters& attributes) {
    // A fraction in the sum is dropped only here, so small gains still add up.
    attributes.MaxMP += static_cast<int>(value);
}

}  // namespace thornveil
