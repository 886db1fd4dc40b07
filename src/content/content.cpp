/*
 * Registers the effects, screens, fighters and scenes with the engine, and can start loading the
 * hero's model early. Most of the calls merely store builders under names, which run when
 * something asks for them. Some read tuning or controllers straight away, so the resources have to
 * be readable by then.
 */
#include "content/content.hpp"

#include "engine/animation/model.hpp"
#include "engine/scene/resources.hpp"

#include "content/effects/buff_effects.hpp"
#include "content/effects/hit_effects.hpp"
#include "content/fighters/assassin.hpp"
#include "content/fighters/axeman.hpp"
#include "content/fighters/boss.hpp"
#include "content/fighters/fighter_rig.hpp"
#include "content/fighters/shieldbearer.hpp"
#include "content/fighters/traitor.hpp"
#include "content/fighters/twin.hpp"
#include "content/scenes/game_scene.hpp"
#include "content/scenes/start_scene.hpp"
#include "content/scenes/test_scene/test_scene.hpp"
#include "content/ui/card_screen.hpp"
#include "content/ui/hud.hpp"
#include "content/ui/platform_screens.hpp"
#include "content/ui/story.hpp"

namespace thornveil {

void RegisterContent(Engine& engine) {
    AddHitEffects();
    AddBuffEffects();
    AddCardScreenTemplate();
    AddEnduranceBarTemplate();
    AddStoryTemplates();
    // Registered here for the hero, whereas AddBossTemplate registers the boss's own.
    AddAfterimageTemplate("hero", CombatModule::A);
    AddTraitorTemplate();
    AddAxemanTemplate();
    AddShieldbearerTemplate();
    AddBossTemplate();
    AddAssassinTemplates();
    AddTwinTemplate();
    AddAdvertPlaceholderTemplate();
    // Scenes are known by these numbers, so a changed number must change wherever a scene is
    // loaded by it.
    engine.AddScene(0, BuildStartScene);
    engine.AddScene(1, BuildGameScene);
    engine.AddScene(Main_Canvas::kTestScene, BuildTestScene);
}

void ReadAheadForTheTitle() {
    // The hero stands on the title, and his model is the largest file that it reads.
    Resources::ReadAhead<Model>(FighterModelPath("hero"));
}

}  // namespace thornveil
