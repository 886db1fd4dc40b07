/*
 * Keeps the cycle of the test scene: the menu, one exhibit, and the menu again. Open starts the
 * script on the exhibit's own object, and both the script's end and the back button go through
 * Leave, which waits on the ground's own routine, so closing the exhibit does not cut the closing
 * short.
 */
#include "content/scenes/test_scene/test_ground.hpp"

#include "game/hero/main.hpp"
#include "game/hud/main_canvas.hpp"

namespace thornveil {

namespace {

const Vec3 kHeroMark{-2.5f, 0, 0};

// Clears what an exhibit may have left on the hero. It also takes the controls away, so a script
// that wants him to walk must give them back.
void RestHero() {
    Main_Combat& hero = Main::GetCombat();
    Main_Input::control(false);
    hero.ClearAllBuff();
    hero.Event_Interrupt.Raise();
    hero.DeathAfterInitialization();
    hero.ignoreAttack = false;
    hero.fight(false);
    hero.position(kHeroMark);
    hero._rigidbody2D->SetVelocity({0, 0});
    hero.direction_Right(true);
}

}  // namespace

void TestGround::Start() {
    TrainingGround::Start();
    Main_Canvas::_main()->Owner().SetActive(true);  // There is no title here to do it.
    PlayLevelCover();
}

void TestGround::PlayLevelCover() {
    RestHero();
    Main_Camera::_main()->UpdateTarget(Owner().Position());
    backButton->SetActive(false);
    menu->SetActive(true);
}

void TestGround::Open(Exhibit::Script script, bool modal) {
    if (exhibit_) return;  // Two fingers, on two buttons.
    menu->SetActive(false);
    backButton->SetActive(!modal);
    exhibit_ = RefTo(NewObject("Exhibit").Add<Exhibit>());
    exhibit_->caption = caption;
    exhibit_->StartRoutine(Show(script));
}

Routine TestGround::Show(Exhibit::Script script) {
    co_await script(exhibit_);
    Leave();
}

Routine TestGround::CloseWhenHeroIsFree() {
    const Main_Combat& hero = Main::GetCombat();
    // A dead hero with ignoreAttack still set does not hold up the menu; a wrestle does, in any
    // case.
    co_await FramesWhile([&] { return hero.inWrestle || (hero.ignoreAttack && !hero.isDeath); });
    // exhibit_ is emptied before Close runs, which lets Open accept the next choice.
    if (const auto shown = std::exchange(exhibit_, {})) shown->Close();
    PlayLevelCover();
}

}  // namespace thornveil
