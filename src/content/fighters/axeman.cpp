/*
 * Registers a builder that adds the enemy, has RigOpponent fit him out, and then fills two attack
 * speed curves from the tuning that the rig returns.
 */
#include "content/fighters/axeman.hpp"

#include "content/fighters/opponent_rig.hpp"
#include "game/enemies/axe/enemy_axe_a.hpp"

namespace thornveil {

void AddAxemanTemplate() {
    AddTemplate("Opponents/Axeman", [](Object& root) {
        auto& axeman = root.Add<ZavAI::Enemy_Axe_A>();
        const Json tuning = RigOpponent(axeman, "axe").tuning;
        axeman.attackB_SpeedCurve = tuning["whirlwindSpeed"].As<Curve>();
        axeman.attackC_SpeedCurve = tuning["chargeSpeed"].As<Curve>();
    });
}

}  // namespace thornveil
