#pragma once

#include <string>

#include "content/fighters/tuning.hpp"
#include "game/combat/combat_module.hpp"
#include "game/combat/weapon_a.hpp"

namespace thornveil {

/// What `RigFighter` has built, for the wiring that only one kind needs.
struct FighterRig {
    Animator& animator;
    Weapon_A& weapon;
    Json tuning;
};

/// Builds a fighter's body around `fighter`, which is already on its root object, from that folder under
/// assets/fighters/: layer, body, collider, room, animated model, hit shapes, weapon, feet and attack table.
/// The hero gets a capsule collider and an opponent a circle.
FighterRig RigFighter(CombatModule& fighter, const std::string& folder);
/// The resource of the model that the fighter in `folder` wears.
std::string FighterModelPath(const std::string& folder);

/// Makes a weapon of `mount`, whose origin is the middle of a blade that lies along y. `tuning` is a "weapon" entry.
Weapon_A& RigWeapon(Object& mount, float length, const Json& tuning);

/// Registers "Phantom/" + the name of that fighter's controller. `strikes` is the fighter's `attackTaget`.
void AddAfterimageTemplate(const std::string& folder, LayerMask strikes = CombatModule::B);

}  // namespace thornveil
