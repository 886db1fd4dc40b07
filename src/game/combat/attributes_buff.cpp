/*
 * Applies a list of attribute changes to a fighter, each in the pass it is marked for, and has the
 * fighter recalculate when the buff starts and when it ends.
 */
#include "game/combat/attributes_buff.hpp"

#include "game/combat/combat_module.hpp"

namespace thornveil {

void AttributesBuff::UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                                      Attributes_Characters& attributes) {
    Apply(true, baseAttributes, attributes);
}

void AttributesBuff::UpdateCharacterAttributes_After(Attributes_Characters baseAttributes,
                                                     Attributes_Characters& attributes) {
    Apply(false, baseAttributes, attributes);
}

void AttributesBuff::OnStart() {
    _target->UpdateCharacterAttributes();
}

// The buff is off the fighter's list by now, so the recalculation no longer finds it there.
void AttributesBuff::OnEnd() {
    _target->UpdateCharacterAttributes();
}

void AttributesBuff::Apply(bool beforePass, const Attributes_Characters& base,
                           Attributes_Characters& attributes) const {
    for (const Change& change : values) {
        if (change.before != beforePass) continue;
        // Shares are taken of the pass's base, not of the running value, so they add up instead of
        // compounding: two of 0.5 on a base of 100 make 200, not 225.
        const float added = change.absolute ? change.amount : base[change.attribute] * change.amount;
        attributes.Set(change.attribute, attributes[change.attribute] + added);
    }
}

}  // namespace thornveil
