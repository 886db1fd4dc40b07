/*
 * Registers a builder that adds the fighter, rigs it as an opponent, and then gives it a shield as
 * a further weapon, with its curves and leap impulse from the same tuning. RigOpponent must run
 * first, because the shield hangs on a bone of the animator it returns.
 */
#include "content/fighters/shieldbearer.hpp"

#include "content/fighters/opponent_rig.hpp"
#include "game/enemies/shield/enemy_sword_shield.hpp"

namespace thornveil {

namespace {

/// A shield strikes with its upright diameter, set out as far as its boss.
Weapon_A& RigShield(Object& hand, const Json& tuning) {
    Object& mount = NewObject("Shield", hand);
    // Switched off first, so the weapon is built on an inactive mount.
    mount.SetActive(false);
    mount.SetLocalPosition({0, 0, tuning["depth"].As<float>()});
    return RigWeapon(mount, tuning["diameter"].As<float>(), tuning);
}

void BuildShieldbearer(Object& root) {
    auto& fighter = root.Add<ZavAI::Enemy_Sword_Shield>();
    const FighterRig rig = RigOpponent(fighter, "shield");
    fighter._shield = RefTo(RigShield(rig.animator.RequireBone("OffHand"), rig.tuning["shield"]));
    fighter.SpeedCurve_B_4 = rig.tuning["chargeSpeed"].As<Curve>();
    fighter.SpeedCurve_D_2 = rig.tuning["rushSpeed"].As<Curve>();
    fighter.D_UP_Dash = rig.tuning["leapImpulse"].As<Vec2>();
}

}  // namespace

void AddShieldbearerTemplate() {
    AddTemplate("Opponents/Shieldbearer", BuildShieldbearer);
}

}  // namespace thornveil
