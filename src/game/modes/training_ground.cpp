/*
 * Sets up the arena at its start, scattering the cages at random. Playing its cover makes it the
 * current level again, takes the hero out of the fight, switches his controls off and opens the
 * training menu.
 */
#include "game/modes/training_ground.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/hero/main.hpp"
#include "game/hud/main_canvas.hpp"

namespace thornveil {

void TrainingGround::Start() {
    StartMethod();
    ScatterCages();
}

void TrainingGround::ScatterCages() {
    for (Object* cage : cageParent->Children()) {
        const float rise = Rng().Range(-1.5f, 1.5f);
        const int depth = Rng().Range(0, 20);
        // Added to the cage's present place, so a second call would shift the cages further.
        cage->SetLocalPosition(cage->LocalPosition() + Vec3(0, rise, depth));
        cage->Child(0).Require<Body>().AddImpulse({Rng().Range(-2.1f, 2.1f), 0});
        cage->Child(0).Require<SpriteRenderer>().sprite = Rng().Pick(cageSprites);
    }
}

void TrainingGround::PlayLevelCover() {
    // The level that the player is coming back from has taken its place.
    StartMethod();
    Main::GetCombat().fight(false);
    Main_Input::control(false);
    Main_Canvas::_main()->_training->Initialization();
}

void TrainingGround::StartGame() {
    throw Fault("The training ground's StartGame is not implemented");
}

}  // namespace thornveil
