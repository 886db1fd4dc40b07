/*
 * Reaches an owner's fighter side by a runtime cast.
 */
#include "game/combat/roles.hpp"

#include "game/combat/combat_module.hpp"

namespace thornveil {

CombatModule* IWeaponUser::_baseObjcet() {
    return dynamic_cast<CombatModule*>(this);
}

}  // namespace thornveil
