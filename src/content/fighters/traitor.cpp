/*
 * Registers a builder that adds the fighter component to the root before RigOpponent builds around
 * it.
 */
#include "content/fighters/traitor.hpp"

#include "content/fighters/opponent_rig.hpp"
#include "game/enemies/traitor/enemy_traitor.hpp"

namespace thornveil {

void AddTraitorTemplate() {
    AddTemplate("Opponents/Traitor", [](Object& root) { RigOpponent(root.Add<ZavAI::Enemy_Traitor>(), "traitor"); });
}

}  // namespace thornveil
