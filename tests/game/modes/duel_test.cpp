/*
 * Plays duels through a full session and checks what they leave behind: unlocks, the choice list,
 * the bars, the camera and music, and the state after a fighter or a screen disappears. A test
 * gets its session at the choice screen through Open, or goes on from Begin with an opponent's
 * number. It then steps the game by frames or seconds and reads the training screen, the fighters
 * and the global services directly. Much of that state is static, so a test that needs several
 * runs opens a new session for each.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/render/graphics.hpp"
#include "game/combat/body_space.hpp"
#include "game/data/save_file.hpp"
#include "game/hud/reduce_ani.hpp"
#include "game/hud/ui_player_endurance.hpp"
#include "playtest/fights.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

using namespace playtest;

class Duel : public FightTest {
protected:
    // The old session is destroyed before the next is built. Assigning the new one directly would
    // construct it while the old one still lived, and both would share the static state behind
    // Session::Training().
    void Open(SessionSettings settings) {
        game.reset();
        game = std::make_unique<Session>(settings);
        game->ReachChoiceScreen();
    }
    static UI_Training& Training() { return Session::Training(); }
};

TEST_F(Duel, OnlyAWinOverTheHardestOpponentUnlocksTheNext) {
    Open({.unlocked = 0});
    EXPECT_EQ(Training().enemy_Selectors.Count(), 1);
    EXPECT_TRUE(Training()._trainingGround->_course->IsActive());

    const Referee referee(*game);
    const auto bot = Bot::Make("skilled", 1);
    // The second pass beats opponent 0 again when 1 is already unlocked. The same expectations
    // hold after both passes, so LevelIndex stays at 1, the list keeps two entries and the
    // selection goes to the harder one.
    for (int win = 0; win < 2; ++win) {
        game->ChooseOpponent(0);
        game->StartFight();
        // Low health keeps the fight short. The win is asserted because the checks that follow
        // mean nothing after a defeat.
        Opponent().HP = 300;
        ASSERT_TRUE(PlayOut(*game, *bot, referee).won);
        game->DismissResult();
        EXPECT_EQ(Training().text_A->text, "You Win");
        EXPECT_EQ(Extend_A::GetGameData().LevelIndex, 1);
        EXPECT_EQ(Training().enemy_Selectors.Count(), 2);
        EXPECT_EQ(Training().enemy_Selectors.value, 1);
        EXPECT_FALSE(Main_Input::control());
    }
}

TEST_F(Duel, TheUnfoldedListMarksTheChosenOpponentOnly) {
    Open({.unlocked = 4});
    // With 4 unlocked the list holds options 0 to 4. Going from 2 to 0 would reveal a mark left
    // over from the first pass as a second marked option.
    for (const int chosen : {2, 0}) {
        game->ChooseOpponent(chosen);
        game->Click("Opponents");
        for (int option = 0; option <= 4; ++option) {
            const Object& copy = *FindObject(fmt::format("Option {}", option));
            EXPECT_EQ(copy.FindChild(UI_RoleChoices::chosen_Mark)->IsActive(), option == chosen) << option;
        }
        game->Click(fmt::format("Option {}", chosen));
    }
}

TEST_F(Duel, AnOpponentsEnduranceBarHangsOverHisHeadAndStaysWholeOnTheScreen) {
    for (const int opponent : {1, 3}) {  // the tallest and the shortest
        Begin(opponent, 4);
        const UiRect& bar = *FindObject("UI_Endurance(Clone)")->Get<UiRect>();
        const float head = Opponent().Owner().Get<BodySpace>()->height;
        EXPECT_NEAR(bar.WorldPosition().y - Opponent().position().y, head, 0.01f) << opponent;

        // The bar is centred on its opponent, so near the edge its right half could stick out. He
        // is moved seven units from the camera's middle, one frame lets the bar follow, and then
        // the right edge of each graphic is compared with the screen width in pixels.
        const float middle = Main_Camera::_main()->Owner().Position().x;
        Opponent().position({middle + 7, 0, 0});  // at the right edge of the screen, but on it
        game->Frame();
        for (const Graphic* graphic : bar.Owner().GetAllInChildren<Graphic>()) {
            EXPECT_LE(graphic->Rectangle().LocalToScreen(graphic->Rectangle().Area().max).x, Screen::Size().x);
        }
    }
}

TEST_F(Duel, AnOpponentOnTheChoiceScreenShowsNoEnduranceBarUntilTheFightStarts) {
    // True when all the bar's parts are active. An empty list would count as shown too, so the
    // expectation of false before the fight also proves that the bar has parts.
    const auto barShown = [] {
        const Object& bar = *FindObject("UI_Endurance(Clone)");
        return std::ranges::all_of(bar.Children(), [](const Object* part) { return part->IsActiveInHierarchy(); });
    };
    Open({.unlocked = 0});
    game->Run(0.5f);
    EXPECT_FALSE(barShown());
    game->StartFight();
    EXPECT_TRUE(barShown());
}

TEST_F(Duel, TheSameSeedPlaysTheSameFightAndAnotherSeedAnother) {
    // Runs 600 frames in a new session and returns the referee's hash. The bot's seed stays at 1,
    // so a difference between two hashes comes from the session's seed alone.
    const auto hashOf = [this](std::uint64_t seed) {
        Open({.seed = seed, .unlocked = 0});
        const Referee referee(*game);
        const auto bot = Bot::Make("random", 1);
        game->StartFight();
        for (int frame = 0; frame < 600; ++frame) {
            bot->Play(Opponent());
            game->Frame();
        }
        return referee.stateHash;
    };
    EXPECT_EQ(hashOf(5), hashOf(5));
    EXPECT_NE(hashOf(5), hashOf(6));
}

TEST_F(Duel, TheCountdownClicksFourTimesInOneAndAHalfRealSeconds) {
    Open({.unlocked = 0});
    int clicks = 0;
    const Subscription ears = RunState<Audio>().played.Subscribe(
        [&](const AudioSource&, const AudioClip& clip) { clicks += clip.Path() == "sound/ui/click" ? 1 : 0; });
    // At a fifth of normal speed, a countdown of 1.5 game seconds would last 7.5 real ones. The
    // check against RealNow therefore fails if the countdown ever follows the time scale.
    Main::timeScale(0.2f);
    const double began = Time().RealNow();
    game->StartFight();
    EXPECT_NEAR(Time().RealNow() - began, 1.5, 0.06);
    EXPECT_EQ(clicks, 4);
}

TEST_F(Duel, NothingPressedRightAfterASelectionStrandsThePlayer) {
    const std::function<void()> hastyPresses[] = {
        [] { Training().StartAttack(); },
        [] { Training().ModeSwitch(true); },
        [] { Training().Exit(); },
    };
    // Each press comes in the same frame as the selection, before the chosen opponent can be
    // placed. Whatever it leads to, the player must still be able to get into a fight.
    for (const auto& press : hastyPresses) {
        Open({.unlocked = 1});
        Training().SelectEnemy(0);
        press();
        game->Run(0.3f);
        // Exit may have closed the training screen, so it is opened again by the way the player
        // would take. If no fight is running after that, the opponent is removed and start is
        // pressed a frame later.
        if (!Training().Owner().IsActive()) Training()._trainingGround->PlayLevelCover();
        if (!Training().IsRunning()) {
            Destroy(Opponent().Owner());
            game->Frame();
            Training().StartAttack();
        }
        // Nobody steers the hero, so lost health proves that an opponent was placed and is
        // attacking. The lower bound makes sure that the hero is still alive at that moment.
        EXPECT_TRUE(game->RunUntil([] { return Hero().HP < Hero().MaxHP() && Hero().HP > 1; }, 20));
    }
}

TEST_F(Duel, AnOpponentWhoVanishesEndsTheDuelWithNoResult) {
    Begin(0, 8);
    Destroy(Opponent().Owner());
    ASSERT_TRUE(game->RunUntil([] { return !Training().IsRunning(); }, 1));
    EXPECT_FALSE(Hero().fight());
    EXPECT_EQ(Extend_A::GetGameData().LevelIndex, 0);
    EXPECT_NE(Training().target, nullptr) << "the choice screen offers an opponent again";
}

// The selection is still pending when its screen is destroyed. There is no expectation here: the
// test is that the next 0.2 seconds run without trouble.
TEST_F(Duel, AChoiceOutlivedByItsScreenPlacesNobody) {
    Open({});
    Training().SelectEnemy(1);
    Destroy(Training().Owner());
    game->Run(0.2f);
}

TEST_F(Duel, TheBarsFollowTheirFightersAndOutliveThem) {
    Begin(0, 8);
    const BloodStrip& bar = *Main_Canvas::_main()->bloodStrips[0];
    game->Run(1.2f);
    // The bar takes 0.8 of the screen width, measured in a canvas 1080 units high. Both 16:9 sizes
    // give 1536 units, while 1024 by 768 gives 0.8 * 1080 * 4 / 3 = 1152.
    for (const auto& [width, height] : {std::pair{1920, 1080}, {1280, 720}, {1024, 768}}) {
        Screen::SetSize(width, height);
        game->Frame();
        EXPECT_NEAR(bar.width, 0.8f * 1080 * width / height, 0.1f);
    }

    const auto chips = [&] { return bar.Owner().Parent()->GetAllInChildren<ReduceAni>().size(); };
    Opponent().HPLoss(400);
    // A negative loss must not leave a chip, so the count stays at the one from the 400 before it.
    Opponent().HPLoss(-10);
    EXPECT_EQ(chips(), 1u);
    EXPECT_FLOAT_EQ(bar._objcet_Blood->sizeDelta.x, 30 + bar.width * Opponent().HP / Opponent().MaxHP());

    auto& endurance = *Main_Canvas::_main()->Owner().GetInChildren<UI_PlayerEndurance>();
    // Zero recovery with a wait still pending is the extreme case for the endurance display. Its
    // locking scale has to remain a finite number, which the last expectation checks.
    endurance.recovery = 0;
    Hero().recovery_Wait_STR = 5;
    // With its routines stopped, the training screen can't end the duel through them when the
    // opponent goes. The bars have to notice the loss and clean up by themselves.
    Training().StopAllRoutines();
    Destroy(Opponent().Owner());
    game->Run(1.5f);
    EXPECT_FALSE(bar.target);
    EXPECT_EQ(chips(), 0u);
    EXPECT_FALSE(FindObject("UI_Endurance(Clone)"));
    EXPECT_TRUE(std::isfinite(endurance.locking->LocalScale().x));
}

TEST_F(Duel, TheCameraComesBackFromAShakeAndOneMusicOutlastsTwoFades) {
    Open({.unlocked = 0});
    Main_Camera& rig = *Main_Camera::_main();
    Main_Camera::Shake({2, 0}, shakeMode::Parrying);
    Main_Camera::SwitchingBGM(1, 2);
    game->Run(0.1f);
    EXPECT_GT(Main_Camera::subObject().LocalPosition().x, 0.1f);
    EXPECT_GT(rig._camera->fieldOfView, 10);

    // The first fade was given 2 seconds and is 0.1 seconds old when this one starts. Afterwards a
    // single source must be left, at full volume and with the later clip, so the first fade may
    // neither finish on top nor leave its source behind.
    Main_Camera::SwitchingBGM(2, 0.5f);
    game->Run(3);
    EXPECT_EQ(Main_Camera::subObject().LocalPosition(), Main_Camera::basePosition());
    EXPECT_EQ(rig._camera->fieldOfView, 10);
    ASSERT_THAT(rig.Owner().GetAll<AudioSource>(), testing::ElementsAre(rig._audioSource.Get()));
    EXPECT_EQ(rig._audioSource->clip, rig.audioClips_BGM[2]);
    EXPECT_EQ(rig._audioSource->volume, 1);

    Main_Camera::SwitchingBGM(3, 0.2f);
    game->Run(0.3f);
    EXPECT_FALSE(rig._audioSource->IsPlaying());
}

/// A short slice of the long runs that `playtest duel` makes.
class EveryOpponent : public Duel, public testing::WithParamInterface<int> {};

TEST_P(EveryOpponent, FightsWithNoErrorAndNoStall) {
    const int opponent = GetParam();
    // Even opponents meet the skilled bot at 30 frames per second and odd ones the random bot at
    // 60, so both rates and both bots are covered without running all combinations.
    Open({.seed = 11, .framesPerSecond = opponent % 2 == 0 ? 30.0f : 60.0f});
    const Referee referee(*game);
    PlayDuel(*game, *Bot::Make(opponent % 2 == 0 ? "skilled" : "random", 11), referee, opponent);
    EXPECT_EQ(referee.stalls, 0);
}

// The range excludes its end, so the opponents are 0 to 4.
INSTANTIATE_TEST_SUITE_P(Duel, EveryOpponent, testing::Range(0, 5));

}  // namespace
}  // namespace thornveil
