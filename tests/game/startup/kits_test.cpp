/*
 * Plays out adverts, the age gate and the error log against scripted kits, so that a test decides
 * when and how the platform answers. A fixture puts its kit into Platform::Current() before the
 * component under test runs. The tests then fire callbacks by hand, advance the engine by frames
 * or seconds, and compare what was recorded. The waits between callbacks matter as much as the
 * callbacks, since much of the game's reaction comes a frame or some seconds later.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/key_values.hpp"
#include "engine/storage/user_files.hpp"
#include "game/adverts/tap_ad_reward_video_ad.hpp"
#include "game/startup/error_log.hpp"
#include "game/startup/game_start.hpp"
#include "game/startup/main_start.hpp"
#include "game/startup/start_class.hpp"
#include "support/engine_test.hpp"
#include "support/scripted_kits.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::Not;
using ::testing::StartsWith;
using Code = AdCode_TapAd_RewardVideoAd;

class AdvertTest : public EngineTest {
protected:
    AdvertTest() {
        engine.AddScene(GameStart::kGameScene, [this] { ++sceneLoads; });
    }
    /// Nobody keeps the wrapper.
    void PlayVideo() {
        TapAd_RewardVideoAd::Create()->Initialization([this](Code code) { results.push_back(code); });
    }

    ScriptedAdvertKit& kit = Install<ScriptedAdvertKit>(Platform::Current().adverts);
    std::vector<Code> results;
    int sceneLoads = 0;
};

// The delay runs from the first close. At 0.2 + 0.7 = 0.9 seconds after it nothing is disposed of,
// and at 1.1 seconds the video is no longer heard. Had the second close restarted the wait,
// disposal would come at 1.2 seconds and the late OnVideoComplete would add another TimeOver.
TEST_F(AdvertTest, AWatchedVideoIsDisposedOfOnceASecondAfterItIsClosed) {
    PlayVideo();
    kit.video->OnRewardVideoAdLoad();
    kit.video->OnAdClick();
    kit.video->OnVideoComplete();
    RunSeconds(2);
    kit.video->OnAdClose();
    RunSeconds(0.2f);
    kit.video->OnAdClose();
    RunSeconds(0.7f);
    EXPECT_THAT(kit.calls, ElementsAre("permissions", "load", "show"));

    RunSeconds(0.2f);
    kit.video->OnVideoComplete();  // Too late to be heard.
    RunSeconds(1);
    EXPECT_THAT(kit.calls, ElementsAre("permissions", "load", "show", "dispose"));
    EXPECT_THAT(results, ElementsAre(Code::OnClick, Code::TimeOver, Code::Close, Code::Close));
    EXPECT_FALSE(kit.video);
}

// The failures are a kit that has not started, a load that fails and a playback that fails. The
// first does not get as far as a load, so three attempts leave two loads, one show and two
// disposals.
TEST_F(AdvertTest, EveryFailureGivesTheCallerAResult) {
    kit.started = false;
    PlayVideo();
    kit.started = true;
    PlayVideo();
    kit.video->OnError(7, "no fill");
    PlayVideo();
    kit.video->OnRewardVideoAdLoad();
    kit.video->OnVideoError();
    RunSeconds(1.1f);
    EXPECT_THAT(results, ElementsAre(Code::Error, Code::Error, Code::Error));
    EXPECT_THAT(kit.calls, ElementsAre("permissions", "load", "load", "show", "dispose", "dispose"));
}

TEST_F(AdvertTest, TheGameWaitsForTheKitAndShowsNoAdvertUnlessOneWasEverAskedFor) {
    NewObject("Stage").Add<GameStart>();
    RunSeconds(1);
    EXPECT_EQ(sceneLoads, 0);
    kit.ready();
    RunFrames(1);
    EXPECT_EQ(sceneLoads, 1);
    EXPECT_THAT(kit.calls, ElementsAre("permissions", "start Thornveil"));
}

TEST_F(AdvertTest, ASplashWithTwoEndingsLoadsTheGameOnce) {
    // Zero is enough to bring the splash: what counts is that the key exists, not its value. The
    // test above stores nothing and gets no splash.
    KeyValues::SetInt("ADRequest", 0);
    NewObject("Stage").Add<GameStart>();
    kit.ready();
    kit.splash->OnSplashAdLoad();
    kit.splash->OnAdClick();
    RunFrames(2);
    EXPECT_EQ(sceneLoads, 0);
    EXPECT_EQ(KeyValues::GetInt("tapAdPoints"), 1);

    // The frames after the skip let the scene load, so the second ending arrives when that is
    // already done and must not load it again.
    kit.splash->OnAdSkip();
    RunFrames(2);
    kit.splash->OnAdTimeOver();
    RunFrames(2);
    EXPECT_EQ(sceneLoads, 1);
}

class GateTest : public EngineTest {
protected:
    GateTest() { scene.Add<Main_Start>().disabe = {gated}; }
    void Wait(float seconds) { RunSeconds(seconds, 0.05f); }

    ScriptedAgeCheckKit& kit = Install<ScriptedAgeCheckKit>(Platform::Current().ageCheck);
    Object& scene = NewObject("Gate");
    Ref<Component> gated = RefTo(scene.Add<Component>());
};

TEST_F(GateTest, ARefusalIsRetriedAfterThirtySecondsAndAnAnswerThatComesAtOnceCounts) {
    // 1000 is refused and 500 opens the gate. The first check falls about two seconds in, so the
    // retry thirty seconds later is due between 31.8 and 32.4 seconds, the two moments looked at.
    kit.script = {kit.Answering(1000), kit.Answering(500)};
    Wait(31.8f);
    EXPECT_FALSE(gated->IsEnabled());
    EXPECT_EQ(kit.checked.size(), 1u);
    Wait(0.6f);
    EXPECT_TRUE(gated->IsEnabled());
    EXPECT_EQ(kit.initialisations, 1);

    const std::string identifier = KeyValues::GetString("userIdentifier");
    // The optional second dash leaves room for a negative number after the separator, as in
    // A:12-3--4-5.
    EXPECT_THAT(identifier, MatchesRegex("[XYAB]:[0-9]{1,7}(--?[0-9]+){3}"));
    EXPECT_THAT(kit.checked, ElementsAre(identifier, identifier));
}

TEST_F(GateTest, AFailureStartsTheKitAfreshAndACancelledLoginQuits) {
    kit.script = {[] { throw std::runtime_error("offline"); }, [] { throw AgeCheckError(1, "busy"); },
                  [] { throw AgeCheckError(80002, "cancelled"); }, kit.Answering(500)};
    Wait(63);
    // Unlike a refusal, a failure costs a new initialisation. At 63 seconds the third is still to
    // come; by 103 it has met the cancelled login, and the fourth answer, which would open the
    // gate, stays unused.
    EXPECT_EQ(kit.initialisations, 2);
    EXPECT_FALSE(engine.ExitCode());
    Wait(40);
    EXPECT_EQ(kit.initialisations, 3);
    EXPECT_EQ(engine.ExitCode(), 0);
    EXPECT_FALSE(gated->IsEnabled());
}

TEST_F(GateTest, ALateAnswerIsSafeWhenTheSceneHasGone) {
    Wait(5);
    EXPECT_FALSE(gated->IsEnabled());
    Destroy(scene);
    Wait(1);
    // With no script the kit leaves its answer to the test, so it comes after the object holding
    // Main_Start is destroyed. The code is static and still takes the value.
    kit.answer(500, "");
    Wait(1);
    EXPECT_EQ(Main_Start::addictionCode(), 500);
}

TEST_F(GateTest, AFailedLoginLeavesItShut) {
    struct BrokenLogin : ILoginKit {
        void Initialise(const std::string& /*clientId*/) override { throw std::runtime_error("no login"); }
    };
    Install<BrokenLogin>(Platform::Current().login);
    // Longer than the thirty seconds before a retry, so a single error shows that a failed login
    // is not tried again.
    Wait(40);
    EXPECT_THAT(errors.Take(), ElementsAre("no login"));
    EXPECT_THAT(kit.checked, IsEmpty());
    EXPECT_FALSE(gated->IsEnabled());
}

/// Notes what it is asked to show.
struct NotedToast final : Component, IToast {
    std::vector<std::string> shown;
    void Show(const std::string& message) override { shown.push_back(message); }
};

class ErrorLogTest : public EngineTest {
protected:
    static std::string File() { return UserFiles::PathOf("errorLog.txt"); }
    static std::string Text() { return UserFiles::Read(File()).value_or(""); }
};

TEST_F(ErrorLogTest, ItsOwnFailuresAreReportedOnceForEachErrorAndGoNoFurther) {
    // A file beneath errorLog.txt makes that path a folder, so the log cannot be saved there.
    UserFiles::Replace(UserFiles::PathOf("errorLog.txt/in the way"), "");
    const ErrorLog log;
    for (const char* message : {"first", "second"}) {
        Log::Error("{}", message);
        RunFrames(2);
        EXPECT_THAT(errors.Take(), ElementsAre(message, StartsWith("Failed to save log to file: "),
                                               StartsWith("Failed to show toast: ")));
    }
}

TEST_F(ErrorLogTest, ANoticeIsWrittenAndShownEvenWhenItCameBeforeTheLog) {
    auto& toast = NewObject("Toast").Add<NotedToast>();
    Platform::Current().toast = RefTo(toast);
    ASSERT_TRUE(UserFiles::Replace(UserFiles::PathOf("KeyValues.json"), "["));
    EXPECT_FALSE(KeyValues::Has(StartClass::privacy));

    const ErrorLog log;
    Log::Warning("only a warning");
    Log::Error("a fault");
    EXPECT_THAT(toast.shown, ElementsAre(StartsWith("Your consent and records could not be read."),
                                         "Error occurred, check log file."));
    // An entry is a bracketed stamp, the message, its trace and a blank line. The notice has an
    // empty trace, hence its three line breaks in a row.
    EXPECT_THAT(Text(), MatchesRegex("\\[[^]]+\\] [^\n]+/KeyValues.json is damaged and has been kept as [^\n]+\n\n\n"
                                     "\\[[^]]+\\] a fault\n(.|\n)+\n\n"));
    errors.Take();
}

TEST_F(ErrorLogTest, KeepsOnlyItsNewestEntries) {
    std::string old;
    for (int entry = 0; old.size() < 3 * UserFiles::kLargestFile; ++entry) {
        old += fmt::format("[then] old {}\n{}\n\n", entry, std::string(2000, 'x'));
    }
    ASSERT_FALSE(UserFiles::Write(File(), old));
    const ErrorLog log;
    for (int entry = 0; entry < 100; ++entry) {
        Log::Error("new {}", entry);
        const std::string text = Text();
        ASSERT_LE(text.size(), ErrorLog::kLargestLog);
        // Old entries must be dropped whole: a cut in the middle of one would leave the file
        // starting with something other than a stamp.
        ASSERT_THAT(text, StartsWith("["));
        ASSERT_THAT(text, EndsWith("\n\n"));
        ASSERT_THAT(text, HasSubstr(fmt::format("] new {}\n", entry)));
    }
    EXPECT_THAT(Text(), Not(HasSubstr("] new 0\n")));
    errors.Take();
}

TEST_F(ErrorLogTest, NeverWritesThroughALink) {
    const TempFolder elsewhere;
    const std::string outside = elsewhere.Path() + "/outside";
    ASSERT_FALSE(UserFiles::Append(outside, "outside"));
    std::filesystem::create_symlink(outside, File());

    const ErrorLog log;
    Log::Error("a fault");
    EXPECT_THAT(errors.Take(), ElementsAre("a fault", HasSubstr("It is a link, which is never followed"),
                                           StartsWith("Failed to show toast: ")));
    EXPECT_EQ(UserFiles::Read(outside), "outside");
}

}  // namespace
}  // namespace thornveil
