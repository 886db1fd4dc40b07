/*
 * Puts the playable scene together in order of need: the stage first, since the training ground
 * looks up "Cages" by name, then the HUD that the screens, panels, settings and title are given.
 * The training ground is an argument of BuildTrainingScreen, so it is complete before that
 * function starts.
 */
#include "content/scenes/game_scene.hpp"

#include "content/camp/cages.hpp"
#include "content/effects/buff_effects.hpp"
#include "content/fighters/opponents.hpp"
#include "content/scenes/stage.hpp"
#include "content/ui/hud.hpp"
#include "content/ui/panels.hpp"
#include "content/ui/settings_menu.hpp"
#include "content/ui/title.hpp"
#include "content/ui/training_screen.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

namespace {

/// An opponent who appears already on his mark, facing the hero.
Template OnHisMark(const OpponentEntry& entry) {
    // The path is captured as a string of its own, so the template can be built after this call
    // has returned.
    return {entry.name, [path = std::string("Opponents/") + entry.name](Object& root) {
                Resources::Load<Template>(path)->build(root);
                root.SetPosition({5, 0, 0});
                root.Require<CombatModule>().direction_Right(false);
            }};
}

TrainingGround& BuildTrainingGround() {
    auto& ground = NewObject("TrainingGround").Add<TrainingGround>();
    ground.cageParent = RefTo(FindObject("Cages"));
    ground.cageSprites = CageSprites();
    for (const OpponentEntry& entry : kOpponents) {
        // The two lists run in step: the same index in both belongs to the same opponent.
        ground.AiList.push_back(OnHisMark(entry));
        ground.aiSprites.push_back(Sprite::FromFile(std::string("art/portraits/") + entry.folder));
    }
    return ground;
}

}  // namespace

void BuildGameScene() {
    BuildStage();
    Main_Canvas& hud = BuildHud();
    BuildTrainingScreen(hud, BuildTrainingGround());
    BuildPanels(hud);
    BuildSettingsMenu(hud);
    BuildTitle(hud.Owner());
    LoadBuffEffects();
}

}  // namespace thornveil
