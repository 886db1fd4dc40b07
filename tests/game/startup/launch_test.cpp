/*
 * Launches the whole game through playtest::Session and checks what a player would meet from the
 * consent screen to the first fight. Launches within a test share one data folder, so a later one
 * finds the consent, saves and logs that an earlier one left on disk. The tests click controls by
 * name, let time run, and read the outcome from the current engine, the stored files and the toast
 * on the screen.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/input/input.hpp"
#include "engine/render/light.hpp"
#include "engine/storage/key_values.hpp"
#include "engine/storage/user_files.hpp"
#include "engine/ui/pointers.hpp"
#include "game/adverts/tap_ad_reward_video_ad.hpp"
#include "game/startup/main_start.hpp"
#include "platform/local/drawn_toast.hpp"
#include "playtest/session.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

/// The real game with the local kits, launched as often as a test likes over one data folder.
class LaunchTest : public ::testing::Test {
protected:
    // emplace destroys the previous session before it builds the next, so two games do not run
    // side by side over the global state such as Engine::Current(). The counter gives launches the
    // seeds 1, 2, 3 and so on.
    void Launch() { game.emplace(playtest::SessionSettings{.seed = ++launches, .unlocked = 0, .dataFolder = folder}); }
    static int Scene() { return Engine::Current().SceneIndex(); }
    // A hidden toast keeps its object, so it is read as an empty string whatever its label still
    // holds.
    static std::string Toast() {
        const DrawnToast& toast = *FindObject("Toast")->Get<DrawnToast>();
        return toast.label->Owner().IsActiveInHierarchy() ? toast.label->text : "";
    }

    ErrorWatch errors;
    TempFolder home;
    std::string folder = home.Path() + "/thornveil";
    std::uint64_t launches = 0;
    // Declared last so that it is destroyed first, while the error watch and the temporary folder
    // still exist.
    std::optional<playtest::Session> game;
};

TEST_F(LaunchTest, ConsentIsAskedUntilItIsGivenAndRefusingStoresNothing) {
    Launch();
    game->Run(3);
    game->Click("Decline");
    EXPECT_EQ(Engine::Current().ExitCode(), 0);
    EXPECT_EQ(Scene(), 0);
    EXPECT_FALSE(std::filesystem::exists(folder));

    Launch();
    game->Click("Accept");
    game->Run(0.1f);
    EXPECT_EQ(Scene(), 1);
    const std::string identifier = KeyValues::GetString("userIdentifier");

    Launch();
    game->Run(0.1f);
    EXPECT_EQ(Scene(), 1);
    // The fallback differs from a real identifier, so a lost key cannot pass for a kept one.
    EXPECT_EQ(KeyValues::GetString("userIdentifier", "none"), identifier);
}

TEST_F(LaunchTest, TheStartButtonWorksOnlyOnceTheGateHasOpened) {
    Launch();
    game->ReachTitle();
    LoadedGame::setingData().usePixelate = true;
    // Sends raw pointer events to the button's place on the screen, then runs a moment so that
    // they are handled. The first press, 1.7 seconds in, must do nothing; the second comes after
    // the gate has opened.
    const auto pressStart = [&] {
        const Vec2 middle = FindObject("Start")->Get<UiRect>()->LocalToScreen({0, 40});
        for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
            Input::Current().Push(PointerEvent{3, phase, middle});
        }
        game->Run(0.1f);
    };

    game->Run(1.7f);
    pressStart();
    EXPECT_TRUE(FindObject("Waiting"));
    EXPECT_FALSE(Main_Start::gameStart());
    EXPECT_FALSE(FindObject("Main Canvas"));

    game->Run(0.6f);
    EXPECT_FALSE(FindObject("Waiting"));
    pressStart();
    EXPECT_TRUE(Main_Start::gameStart());
    EXPECT_FALSE(FindObject("Title"));
    EXPECT_TRUE(Pointers::Locate("Fight"));
    EXPECT_EQ(FindObject("Main Light")->Get<Light>()->intensity, 2);
}

TEST_F(LaunchTest, AnErrorInTheGameSceneIsAppendedAndToasted) {
    Launch();
    game->ReachTitle();
    Log::Warning("only a warning");
    game->Run(0.5f);
    EXPECT_EQ(Toast(), "");

    Log::Stream().Raise({LogLevel::Error, "first", "here\nthere"});
    Log::Stream().Raise({LogLevel::Exception, "second", "elsewhere"});
    // The toast must keep to real time: with the game's clock stopped it still shows after half a
    // second and is gone two seconds later.
    Time().timeScale = 0;
    game->Run(0.5f);
    EXPECT_EQ(Toast(), "Error occurred, check log file.");
    game->Run(2);
    EXPECT_EQ(Toast(), "");
    EXPECT_THAT(UserFiles::Read(folder + "/errorLog.txt").value_or(""),
                MatchesRegex("\\[[^]]*[0-9][^]]*\\] first\nhere\nthere\n\n\\[[^]]+\\] second\nelsewhere\n\n"));
    errors.Take();
}

TEST_F(LaunchTest, TheGamePlaysWithAFolderThatCannotBeWritten) {
    // With a plain file in the folder's place, saves fail with "Not a directory". Three of them
    // are attempted, two of the keys and one of the progress, and each is followed by the log's
    // own failure, which makes the six errors below.
    std::ofstream(folder) << "a file where the folder should be";
    Launch();
    game->ReachTitle();
    game->Run(0.5f);
    EXPECT_EQ(Toast(), "Your consent and records could not be saved: Not a directory.");
    game->ReachChoiceScreen();
    game->Click("Menu");
    game->Click("Close");
    game->Run(0.5f);
    EXPECT_EQ(Toast(), "Your progress could not be saved: Not a directory.");
    game->StartFight();
    EXPECT_TRUE(Main_Input::control());
    const auto failedLog = StartsWith("Failed to save log to file: ");
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("KeyValues.json"), failedLog, HasSubstr("KeyValues.json"),
                                           failedLog, HasSubstr("GameData.json"), failedLog));
}

TEST_F(LaunchTest, ASaveSetAsideIsToldOnceOnTheScreenAndInTheLog) {
    Launch();
    game->ReachTitle();
    // This is well-formed JSON and still counts as damaged, so parsing alone does not make a save
    // acceptable.
    ASSERT_TRUE(UserFiles::Replace(folder + "/GameData.json", R"({"LevelIndex":"3"})"));
    // The first launch moves the bad file aside and says so; the second no longer finds it and
    // stays quiet.
    for (const bool told : {true, false}) {
        Launch();
        game->ReachTitle();
        game->Run(0.5f);
        EXPECT_EQ(Toast(), told ? "Your progress could not be read. The old file is kept as\n" + folder +
                                      "/GameData.json.damaged"
                                : "");
    }
    EXPECT_THAT(UserFiles::Read(folder + "/errorLog.txt").value_or(""),
                HasSubstr("/GameData.json is damaged and has been kept as " + folder + "/GameData.json.damaged ("));
}

TEST_F(LaunchTest, ThePlaceholderPlaysBothKindsOfAdvert) {
    Launch();
    KeyValues::SetInt("ADRequest", 1);
    game->Click("Accept");
    game->Click("Poster");
    // The click on the poster earns a point but does not end the splash, which still holds the
    // scene at 2.5 seconds and has let go by 3.2.
    game->Run(2.5f);
    EXPECT_EQ(Scene(), 0);
    game->Run(0.7f);
    EXPECT_EQ(Scene(), 1);
    EXPECT_EQ(TapAD_Zav::tapAdPoints(), 1);

    using Code = AdCode_TapAd_RewardVideoAd;
    std::vector<Code> results;
    for (const char* button : {"Skip", "Close"}) {
        TapAd_RewardVideoAd::Create()->Initialization([&results](Code code) { results.push_back(code); });
        game->Click(button);
    }
    // The skipped video reports Skip, while the one that is closed reports TimeOver first and then
    // Close.
    EXPECT_THAT(results, ElementsAre(Code::Skip, Code::TimeOver, Code::Close));
    game->ReachChoiceScreen();
}

}  // namespace
}  // namespace thornveil
