/*
 * Registers the boss's afterimage, then a builder that rigs him and takes two ghost clips from the
 * rig's animator and his mark's colour from its tuning.
 */
#include "content/fighters/boss.hpp"

#include "content/fighters/opponent_rig.hpp"
#include "game/enemies/boss/enemy_boss.hpp"

namespace thornveil {

void AddBossTemplate() {
    AddAfterimageTemplate("boss");
    AddTemplate("Opponents/Warden", [](Object& root) {
        auto& boss = root.Add<ZavAI::Enemy_Boss>();
        const FighterRig rig = RigOpponent(boss, "boss");
        boss.clips = {rig.animator.FindClip("Ghost_Strike"), rig.animator.FindClip("Ghost_Poise")};
        boss._color = rig.tuning["markColor"].As<Color>();
    });
}

}  // namespace thornveil
