/*
 * Runs four exhibits as coroutines: a penned fight against a pair of enemies, two sword moves on a
 * target, a skill window, and a lesson that waits for keys. Each takes its exhibit by Ref and
 * casts its fighters through it, and its last wait decides how long the closing caption or picture
 * stays. The hero, the camera, the canvas and its panels are shared with the rest of the scene, so
 * the fight and the lesson register their clean-up with OnClosing before their long waits.
 */
#include "content/camp/camp_art.hpp"
#include "content/scenes/test_scene/exhibits.hpp"
#include "content/ui/panels.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/data/layers.hpp"
#include "game/enemies/twins/gemini_root.hpp"
#include "game/hero/main.hpp"
#include "game/hud/ui_tutorials.hpp"
#include "game/modes/level.hpp"

namespace thornveil::exhibits {

namespace {

using ZavAI::Enemy_Gemini;

// Wider than the pen: the fences stop the hero 10 from the middle, while the twins are given 14.
constexpr RangeOfActivity kTwinsRange{.min = -14, .max = 14};
constexpr float kPenHalfWidth = 10;
const Vec2 kFenceSize{4, 100};
const Json kBarricade = Json::Parse(R"({"picture": "barricade", "height": 2.45})", "the pen's barricade");
constexpr float kBarricadeHalfWidth = 0.9f;
constexpr int kTwinBarPercent = 36;
constexpr float kFirstAttackSeconds = 2;
constexpr float kMusicFadeSeconds = 2;
const Vec3 kRunUpMark{-6, 0, 0};
const Vec3 kTargetMark{2, 0, 0};
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlashSeconds = 0.3f;

/// Two fences that only the hero is stopped by, each marked by a barricade of the camp's.
Object& BuildPen(Exhibit& exhibit) {
    Object& pen = NewObject("Pen", exhibit.Owner());
    // Inactive while it is being built. Twins hands it to Level::Activation_Enemy, and no line
    // here switches it on.
    pen.SetActive(false);
    pen.layer = kTerrainLayer;
    pen.tag = "Wall";
    for (const float side : {-1.0f, 1.0f}) {
        auto& fence = pen.Add<BoxCollider>();
        fence.size = kFenceSize;
        // The centre lies half a fence beyond the edge, so that the inner face falls right on it:
        // 10 + 4 / 2 = 12, and the fence covers 10 to 14.
        fence.offset = {side * (kPenHalfWidth + kFenceSize.x / 2), 0};

        // Just behind the fighters, so that it stands in their way without hiding them.
        Object& mark = PlaceProp(kBarricade, {side * (kPenHalfWidth + kBarricadeHalfWidth), 0, 0.5f}, pen);
        // The right side gets -1 and the left side 1, so the two barricades mirror each other.
        mark.SetLocalScale({-side, 1, 1});
    }
    return pen;
}

// Puts both fighters back before a strike, 8 apart and facing the same way, then gives the eye a
// second to settle.
Routine TakeMarks(Ref<CombatModule> target) {
    Main::GetCombat().position(kRunUpMark);
    Main::GetCombat().direction_Right(true);
    target->position(kTargetMark);
    target->direction_Right(true);  // With his back turned, he cannot guard.
    // A negative loss gives health back: with a MaxHP of 200 it is a loss of -200, so the second
    // strike does not start from what the first one left.
    target->HPLoss(-static_cast<float>(target->MaxHP()));
    co_await Seconds(1);
}

// onAttack is raised and lowered by hand around the flight. TwoStrikes is opened as modal, so the
// back button is not there to end the routine between the two writes.
Routine FlyAndCut() {
    const auto hero = RefTo(Main::GetCombat());
    hero->onAttack = true;
    hero->FlightAttack();
    co_await Seconds(kFlightSeconds);
    hero->onAttack = false;
}

Routine Flash() {
    const auto hero = RefTo(Main::GetCombat());
    hero->_animator->Play("FlashStrike");
    // Stands in for the player's stick, pushed the way the hero faces. It has to go back to zero
    // afterwards, or he would still be steered.
    Main::GetInput().axisMovement = hero->Forward();
    co_await Seconds(kFlashSeconds);
    Main::GetInput().axisMovement = {0, 0};
}

// Only the start of a press counts, so a key that is already held does not pass. The flag is kept
// with |=, so a later event cannot wipe out a press before the next frame looks at it. The
// subscription is declared after the flag that it writes to, and so is destroyed before it.
Routine AwaitKey(Key wanted) {
    bool pressed = false;
    const Subscription listening = Main::GetInput().Event_Button.Subscribe(
        [&](Key key, const ActionContext& press) { pressed |= key == wanted && press.phase == ActionPhase::Started; });
    co_await FramesWhile([&] { return !pressed; });
}

}  // namespace

// The twins start on either side of the hero, whose mark is at -2.5: one at 3, the other at -6.
Routine Twins(Ref<Exhibit> exhibit) {
    const auto first = RefTo(exhibit->Cast("Twin", 3).Owner().Require<Enemy_Gemini>());
    const auto second = RefTo(exhibit->Cast("Twin", -6).Owner().Require<Enemy_Gemini>());
    exhibit->Say("One strikes while the other circles");
    co_await Seconds(kLookSeconds);
    exhibit->Say("");

    // The exhibit may be gone by the time a death is reported, hence the test of the Ref.
    const auto onDeath = [self = exhibit](Ref<CombatModule>) {
        if (self) self->Say("A twin has fallen");
    };
    Level::Activation_Enemy(BuildPen(*exhibit), onDeath, kTwinsRange, kTwinBarPercent, kFirstAttackSeconds,
                            {first.Get(), second.Get()});
    bool won = false;
    const auto pair = std::make_shared<ZavAI::GeminiRoot>(*exhibit, kTwinsRange.max, kTwinsRange.min, *first, *second,
                                                          [&] { won = true; });
    // Registered here and not run after the wait, so that leaving in mid-fight also ends the pair,
    // hides the blood strips and brings back the camp's music. The copy in the callback keeps the
    // pair alive until then.
    exhibit->OnClosing([pair] {
        pair->Dispose();
        Main_Canvas::_main()->DisablingBloodStrips();
        Main_Camera::SwitchingBGM(Main_Camera::kCampMusic, kMusicFadeSeconds);
    });

    // Ends on either outcome. If both come in the same frame, `won` decides the caption, in the
    // hero's favour.
    co_await FramesWhile([&] { return !won && !Main::GetCombat().isDeath; });
    pair->StopThreed();
    exhibit->Say(won ? "Both have fallen" : "The twins have won");
    co_await Seconds(kLookSeconds);
}

// Marks are taken anew before the second strike, because the first one moves the hero and hurts
// the target.
Routine TwoStrikes(Ref<Exhibit> exhibit) {
    const auto target = RefTo(exhibit->Cast("Traitor", kTargetMark.x));
    Main::GetCombat().fight(true);
    exhibit->Say("The flying dash attack");
    co_await TakeMarks(target);
    co_await FlyAndCut();
    co_await Seconds(kLookSeconds);

    exhibit->Say("The flash strike closes any gap along the stick");
    co_await TakeMarks(target);
    co_await Flash();
    co_await Seconds(kLookSeconds);
}

// The window is built on the canvas, so the exhibit adopts it. Closing the window is what ends the
// exhibit.
Routine SwordArts(Ref<Exhibit> exhibit) {
    const auto window = RefTo(exhibit->Adopt(BuildSkillWindow(*Main_Canvas::_main()).Owner()));
    window->SetActive(true);
    co_await FramesWhile([&] { return window->IsActive(); });
}

// The panel belongs to the canvas and outlives the exhibit, so it is hidden on closing, even if
// the lesson is left halfway.
Routine Lesson(Ref<Exhibit> exhibit) {
    const auto panel = Main_Canvas::_main()->_tutorials;
    exhibit->OnClosing([panel] {
        if (panel) panel->Owner().SetActive(false);
    });
    Main::GetCombat().fight(true);
    // RestHero took the controls away and left the camera on the ground's own position; the player
    // needs both back to practise.
    Main_Input::control(true);
    Main_Camera::_main()->UpdateTarget(Main::GetTransform());

    panel->Present("A blade is for cutting.", "Press Attack");
    co_await AwaitKey(Key::X);
    panel->Present("It is also for staying alive.", "Press Guard");
    co_await AwaitKey(Key::C);
    panel->Present("Better still,{Sleep(0.4)} be elsewhere.", "Press Dash");
    co_await AwaitKey(Key::Z);
    panel->Present("The rest is practice.", "");
    co_await Seconds(kLookSeconds);
}

}  // namespace thornveil::exhibits
