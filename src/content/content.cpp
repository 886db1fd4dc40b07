#include "content/content.hpp"

#include "content/effects/hit_effects.hpp"
#include "content/fighters/fighter_rig.hpp"
#include "content/fighters/traitor.hpp"
#include "content/scenes/game_scene.hpp"
#include "content/ui/hud.hpp"

namespace thornveil {

void RegisterContent(Engine& engine) {
    AddHitEffects();
    AddEnduranceBarTemplate();
    AddAfterimageTemplate("hero");
    AddTraitorTemplate();
    engine.AddScene(0, BuildGameScene);
    engine.AddScene(1, BuildGameScene);
}

}  // namespace thornveil
