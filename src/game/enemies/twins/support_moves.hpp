#pragma once

#include "game/enemies/combat_ai_a.hpp"

// What the twin who is not attacking does meanwhile. Each belongs to that twin, and ends with him wherever it was
// started.
namespace thornveil::ZavAI {

/// Past the hero, if there is room beyond him.
Routine Outflank(ComBatAI_A& twin);
/// Into range, for a blow that never comes.
Routine Feint(ComBatAI_A& twin);
/// Toward the point that it is walking to, if that is far.
Routine Reposition(ComBatAI_A& twin);
/// Backwards, to make way for the other.
Routine GiveWay(ComBatAI_A& twin);

}  // namespace thornveil::ZavAI
