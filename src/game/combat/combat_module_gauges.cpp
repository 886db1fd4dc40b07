// A fighter's hit points, endurance, attributes and buffs.

#include "game/combat/buff_base.hpp"
#include "game/combat/combat_module.hpp"

namespace thornveil {

namespace {

// Applies damage, healing and endurance costs to a fighter's gauges, clamping each new value
// before events and role actions go out, so listeners already see it. Attributes are rebuilt from
// baseAttributes and the buffs in buffList when the base is set or on request. AddBuff and
// RemoveBuff touch the list alone.
float WithinGauge(float value, int most) {
    return std::max(std::min(value, static_cast<float>(most)), 0.0f);
}

}  // namespace

float CombatModule::HPLoss(float value) {
    const float armour = static_cast<float>(std::max(DEF(), 0));
    // Armour equal to BaseDEFVlaue halves a blow: with both at 100, a value of 30 costs 15. A
    // negative value heals and skips the reduction.
    const float loss = value < 0 ? value : value * (BaseDEFVlaue / (armour + BaseDEFVlaue));
    HP = WithinGauge(HP - loss, MaxHP());
    Event_HPLoss.Raise(loss);
    RoleAction(RoleActions::HPChange, value);
    // Not clamped, so a blow larger than the remaining HP still returns its whole loss.
    return std::abs(loss);
}

void CombatModule::STRLoss(float value, float recoveryTime) {
    STR = WithinGauge(STR - value, MaxSTR());
    if (recoveryTime == kClearWait) {
        recovery_Wait_STR = 0;
    } else if (recoveryTime == kHalveWait) {
        recovery_Wait_STR /= 2;
    } else {
        // The longer wait wins: with 0.5 left, asking for 0.3 keeps 0.5.
        recovery_Wait_STR = std::max(recovery_Wait_STR, recoveryTime);
    }
    Event_STRLoss.Raise(value, recovery_Wait_STR);
    RoleAction(RoleActions::STRChange, value);
}

void CombatModule::Death() {
    isDeath = true;
    RoleAction(RoleActions::Death, RefTo(*this));
}

void CombatModule::SetBaseAttributes(const Attributes_Characters& attributes) {
    baseAttributes = attributes;
    UpdateCharacterAttributes();
}

void CombatModule::UpdateCharacterAttributes() {
    std::vector<IAttributesBuff*> changers;
    for (const auto& buff : buffList) {
        if (auto* changer = dynamic_cast<IAttributesBuff*>(buff.get())) changers.push_back(changer);
    }
    Attributes_Characters work = baseAttributes;
    for (IAttributesBuff* changer : changers) changer->UpdateCharacterAttributes_Before(baseAttributes, work);
    Attributes_Characters result = work;
    // Runs once work is complete, so every buff here is handed the outcome of the whole first
    // pass.
    for (IAttributesBuff* changer : changers) changer->UpdateCharacterAttributes_After(work, result);
    currentAttributes = result;
}

void CombatModule::ClearAllBuff() {
    // Walks a copy, since a RemoveBuff during the loop would invalidate its iterators; the copied
    // pointers also keep each buff alive through its call.
    for (const auto& buff : std::vector(buffList)) buff->UnBindingBuff();
}

void CombatModule::UpdateBuffs(float deltaTime) {
    for (const auto& buff : std::vector(buffList)) buff->Update(deltaTime);
}

void CombatModule::AddBuff(std::shared_ptr<BuffBase> buff) {
    buffList.push_back(std::move(buff));
}

void CombatModule::RemoveBuff(const BuffBase& buff) {
    const auto found = std::ranges::find_if(buffList, [&](const auto& bound) { return bound.get() == &buff; });
    if (found != buffList.end()) buffList.erase(found);
}

}  // namespace thornveil
