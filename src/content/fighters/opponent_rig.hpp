#pragma once

#include "content/fighters/fighter_rig.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil {

/// `RigFighter`, and then the opponent's own numbers: attributes, temper, movement and sounds.
FighterRig RigOpponent(ZavAI::ComBatAI_A& opponent, const std::string& folder);

}  // namespace thornveil
