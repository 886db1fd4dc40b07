#pragma once

namespace thornveil {

class CombatModule;

/// Gives a fighter, whose model has been built, what ties him to the ground: a shadow, and a push for the grass.
void AddGroundShadow(CombatModule& fighter);

}  // namespace thornveil
