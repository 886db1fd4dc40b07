/*
 * Registers a builder for a single twin, rigged as an opponent from the "twin" folder.
 */
#include "content/fighters/twin.hpp"

#include "content/fighters/opponent_rig.hpp"
#include "game/enemies/twins/enemy_twin.hpp"

namespace thornveil {

void AddTwinTemplate() {
    AddTemplate("Opponents/Twin", [](Object& root) { RigOpponent(root.Add<ZavAI::Enemy_Twin>(), "twin"); });
}

}  // namespace thornveil
