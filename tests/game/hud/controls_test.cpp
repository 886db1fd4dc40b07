/*
 * Drives the touch controls and the menu and checks that they reach the hero, the saved settings,
 * the health bars and the sound. Finger turns a pixel position into a window event and pushes its
 * translation into the input, where the next frame picks it up. Where looks a control up at the
 * moment of the call, so it has to be asked again once the layout has changed. Tests of saving
 * call Begin twice with one temporary folder: the second call plays the restart and must find what
 * the first left there.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/app/event_translation.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/save_file.hpp"
#include "game/hud/blood_strip.hpp"
#include "game/hud/game_menu_seting.hpp"
#include "game/hud/main_canvas.hpp"
#include "playtest/fights.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

using namespace playtest;

const Vec2 kThumbRest{250, 150};

/// A finger as the window reports it.
void Finger(int id, Uint32 type, Vec2 pixel) {
    const Vec2 share = pixel / Screen::Size();
    // SDL reports a finger as a share of the window with y measured from the top, while pixels
    // here count from the bottom, hence the flip. On a 1920 by 1080 screen the thumb's (250, 150)
    // becomes about (0.13, 0.86).
    const SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = share.x, .y = 1 - share.y}};
    if (const auto translated = TranslateEvent(event, Screen::Size())) Input::Current().Push(*translated);
}

Vec2 Where(std::string_view control) {
    // A control that cannot be found gives (-1, -1), which is off the screen, so no control lies
    // under the touch.
    return Pointers::Locate(control).value_or(Vec2(-1));
}

class Controls : public FightTest {
protected:
    void Drag(Vec2 from, Vec2 to) {
        Finger(9, SDL_FINGERDOWN, from);
        Finger(9, SDL_FINGERMOTION, to);
        Finger(9, SDL_FINGERUP, to);
        game->Frame();
    }
    void HoldStickAndGuard() {
        Finger(1, SDL_FINGERDOWN, kThumbRest);
        Finger(1, SDL_FINGERMOTION, kThumbRest + Vec2(400, 0));
        Finger(2, SDL_FINGERDOWN, Where("Guard"));
        game->Run(0.1f);
    }
    void EditLayout() {
        game->Click("Menu");
        game->Click("Controls");
        game->Run(0.3f);
    }
};

TEST_F(Controls, ADuelIsWonByTouchAlone) {
    Begin(0, 10);
    Unleash();
    const Referee referee(*game);
    const auto bot = Bot::Make("skilled", 3);
    const std::map<KeyCode, Vec2> buttons{{kAttackKey, Where("Attack")},
                                          {kDashKey, Where("Dash")},
                                          {kGuardKey, Where("Guard")},
                                          {kPhantomKey, Where("Phantom")}};
    float lean = 0;
    Finger(100, SDL_FINGERDOWN, kThumbRest);
    bot->hands.send = [&](KeyCode key, bool down) {
        if (buttons.contains(key))
            return Finger(static_cast<int>(key), down ? SDL_FINGERDOWN : SDL_FINGERUP, buttons.at(key));
        // Keys without a button lean the stick: right pressed or left released adds 200, left
        // pressed or right released takes 200 away. With both down the sum is 0, and letting one
        // go leaves the other's full lean.
        lean += (key == KeyCode::RightArrow) == down ? 200 : -200;
        Finger(100, SDL_FINGERMOTION, kThumbRest + Vec2(lean, 0));
    };
    EXPECT_TRUE(PlayOut(*game, *bot, referee).won);
    EXPECT_THAT(referee.heroStates, testing::IsSupersetOf({"Run", "Attack4", "Defense_A"}));
}

TEST_F(Controls, AButtonLooksPressedWhileItsKeyOrAFingerHoldsIt) {
    Begin(0, 10);
    const UiRect& guard = *Main_Canvas::_main()->parent_Joystick->FindChild("Guard")->Get<UiRect>();
    const UiRect& attack = *Main_Canvas::_main()->parent_Joystick->FindChild("Attack")->Get<UiRect>();
    Session::Press(kGuardKey);
    game->Frame();
    EXPECT_LT(guard.zoom, 1);
    EXPECT_EQ(attack.zoom, 1);

    Finger(2, SDL_FINGERDOWN, Where("Guard"));
    // The finger is already down when the key goes up, so the guard passes from one to the other
    // without a gap and must keep looking pressed.
    Session::Release(kGuardKey);
    game->Frame();
    EXPECT_LT(guard.zoom, 1);
    Finger(2, SDL_FINGERUP, Where("Guard"));
    game->Frame();
    EXPECT_EQ(guard.zoom, 1);
}

TEST_F(Controls, TheStickLeansByItsRadiusFloatingOrFixed) {
    Begin(0, 15);
    Screen::SetSize(1920, 1080);
    Finger(1, SDL_FINGERDOWN, {700, 500});
    Finger(1, SDL_FINGERMOTION, {750, 450});
    game->Frame();
    // The floating stick measures from where the finger came down: (50, -50) over a radius of 200
    // pixels is (0.25, -0.25).
    EXPECT_LT(glm::distance(Hero().Stick(), Vec2(0.25f, -0.25f)), 0.01f);
    Finger(1, SDL_FINGERUP, {750, 450});

    for (const char* control : {"Menu", "Fixed joystick", "Close"}) game->Click(control);
    Finger(1, SDL_FINGERDOWN, {430, 250});
    Finger(1, SDL_FINGERMOTION, {430, 250});
    game->Frame();
    // The fixed one measures from its own centre, so a finger that has not moved still leans it:
    // 30 of 200 pixels give 0.15.
    EXPECT_LT(glm::distance(Hero().Stick(), Vec2(0.15f, 0)), 0.01f);
}

TEST_F(Controls, NothingStaysHeldWhenTheFingersLoseTheirControls) {
    const std::function<void()> interruptions[] = {
        [] { Input::Current().Push(FocusEvent{false}); },
        [&] {
            Main_Input::control(false);
            game->Run(0.4f);
            Main_Input::control(true);
        },
        [&] { EditLayout(); },
    };
    for (const auto& interrupt : interruptions) {
        Begin(0, 15);
        HoldStickAndGuard();
        ASSERT_TRUE(Hero().onDefense && Hero().Stick() == Vec2(1, 0));
        interrupt();
        // No finger has been lifted. Each interruption has to let go of the stick and the guard by
        // itself, and neither may come back on its own.
        game->Run(0.4f);
        EXPECT_FALSE(Hero().onDefense);
        EXPECT_TRUE(Hero().StickAtRest());
    }
}

TEST_F(Controls, TheLayoutIsEditedSavedAndResetAndTheBarsSurviveIt) {
    const TempFolder folder;
    Begin(0, 15, {.dataFolder = folder.Path()});
    EditLayout();
    Drag(Where("Dash"), {1000, 80});
    // The drag of Dash has picked it, so both sliders now act on it. The 900 pixels run past the
    // slider's end, and the size stops at kMaxSize.
    Drag(Where("Size"), Where("Size") + Vec2(900, 0));
    Drag(Where("Opacity"), Where("Opacity"));
    Drag(kThumbRest, {200, 200});
    game->Run(1.1f);
    game->Click("Done");
    game->Frame();
    EXPECT_EQ(Main_Canvas::_main()->bloodStrips[0]->target.Get(), &Opponent());

    Begin(0, 15, {.dataFolder = folder.Path()});
    EXPECT_LT(glm::distance(Where("Dash"), Vec2(1000, 80)), 1);
    EXPECT_EQ(FindObject("Dash")->LocalScale().x, SetingData::kMaxSize);
    EXPECT_NEAR(Main::setingData().alpha_Button[2], 0.55f, 0.01f);
    EXPECT_LT(glm::distance(Main::setingData().postion_Button[0], Vec2(300, 300)), 1);

    EditLayout();
    game->Click("Reset");
    game->Click("Done");
    EXPECT_EQ(Extend_A::GetGameData().setingData, SetingData::OriginalData());
}

TEST_F(Controls, ABarBoundWhileTheLayoutIsEditedFollowsItsNewFighterOnceShown) {
    Begin(0, 15);
    BloodStrip& bar = *Main_Canvas::_main()->bloodStrips[0];
    game->Run(1.2f);
    EditLayout();
    ASSERT_TRUE(game->RunUntil([&] { return !bar.Owner().IsActiveInHierarchy(); }, 2));
    // The old opponent lies dead, and the bar is given a fighter at half health.
    Opponent().isDeath = true;
    Hero().HP = static_cast<float>(Hero().MaxHP()) / 2;
    bar.Initialize(&Hero(), 30, 600);
    game->Click("Done");
    game->Run(1.2f);
    EXPECT_EQ(bar.target.Get(), &Hero());
    // The bar was bound while hidden, yet has to show the new fighter's health: 30 + 600 * 0.5 =
    // 330.
    EXPECT_FLOAT_EQ(bar._objcet_Blood->sizeDelta.x, 330);
    Hero().HPLoss(100);
    game->Frame();
    EXPECT_NEAR(bar._objcet_Blood->sizeDelta.x, 30 + 600 * Hero().HP / static_cast<float>(Hero().MaxHP()), 0.01f);
}

TEST_F(Controls, APositionSavedOffTheScreenStaysInReach) {
    const TempFolder folder;
    Begin(0, 15, {.dataFolder = folder.Path()});
    Main::setingData().postion_Button[1] = {5000, -5000};
    Extend_A::SaveGameData(Main::gameData());

    Begin(0, 15, {.dataFolder = folder.Path()});
    EXPECT_TRUE((Rect{Vec2(0), Screen::Size()}.Contains(Where("Attack"))));
}

TEST_F(Controls, VolumesAndTheLookReachEverythingAtOnceAndSurviveARestart) {
    const TempFolder folder;
    Begin(0, 5, {.dataFolder = folder.Path()});
    for (const char* control : {"Menu", "Music", "Sound", "Pixel look", "Close"}) game->Click(control);

    for (const bool restarted : {false, true}) {
        if (restarted) Begin(0, 5, {.dataFolder = folder.Path()});
        game->Run(1.5f);  // The duel's music is still fading in.
        for (const auto* list : {&GameMenu_Seting::sources_Music(), &GameMenu_Seting::sources_Effect()}) {
            ASSERT_FALSE(list->empty());
            // A listed source may be gone by now; it counts as 0.5 and passes. The check for an
            // empty list above keeps the loop from passing with nothing in it.
            for (const auto& source : *list) EXPECT_NEAR(source ? source->volume : 0.5f, 0.5f, 0.01f);
        }
        EXPECT_EQ(Graphics::Current().qualityLevel, 1);
        for (const CombatModule* fighter : std::initializer_list<CombatModule*>{&Hero(), &Opponent()}) {
            EXPECT_EQ(fighter->_animator->Owner().Get<Renderer>()->SharedMaterial()->Name(), "Pixelate");
        }
    }
}

}  // namespace
}  // namespace thornveil
