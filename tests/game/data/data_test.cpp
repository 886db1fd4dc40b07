/*
 * Checks the game's data layer: saved progress, time scale curves, pushes measured by distance,
 * lookup tables, object pools, volume settings and script text. The fixtures build on EngineTest,
 * which supplies the data folder, the clock, the frame loop and the collected errors. Save tests
 * put raw text at the save path and read it back through Extend_A, while time and motion tests
 * start an effect and then run frames until it can be measured. Expected errors are claimed with
 * errors.Take(), and messages to the player with UserFiles::ClaimNotices().
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/storage/user_files.hpp"
#include "game/data/data_list.hpp"
#include "game/data/geometry.hpp"
#include "game/data/global_variables.hpp"
#include "game/data/loaded_game.hpp"
#include "game/data/motion.hpp"
#include "game/data/object_pooling.hpp"
#include "game/data/random_picks.hpp"
#include "game/data/save_file.hpp"
#include "game/data/script_text.hpp"
#include "game/data/settings_registry.hpp"
#include "game/data/time_scale_service.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

class SaveFile : public EngineTest {
protected:
    // Bypasses SaveGameData, so a test can plant text that the game would not write itself. The
    // stream is a temporary, so the file is complete and closed when the statement ends.
    static void Write(const std::string& text) { std::ofstream(GameData::Path()) << text; }
    static std::string Text() { return Extend_C::ReadLoadFile(GameData::Path()).value_or("no file"); }
};

// Reading must leave the folder empty, and an empty save file counts as no save at all.
TEST_F(SaveFile, StartsWithTheDefaultsAndWritesNothing) {
    EXPECT_EQ(Extend_A::GetGameData(), GameData());
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
    Write("");
    EXPECT_EQ(Extend_A::GetGameData(), GameData());
}

// The name holds quotation marks and non-ASCII text, and -12.3 and 0.4 have no exact binary form,
// so both escaping and number formatting must be lossless. Comparing the text as well as the
// values catches a number that drifts a little with each save.
TEST_F(SaveFile, SurvivesARoundTripByteForByte) {
    GameData data{.playerName = "无名 \"K\"", .LevelIndex = 2};
    data.setingData.volume_Sound = 0.4f;
    data.setingData.postion_Button[3] = {-12.3f, 45};
    data.setingData.usePixelate = true;
    Extend_A::SaveGameData(data);
    const std::string first = Text();
    EXPECT_THAT(first,
                HasSubstr(R"("LevelIndex":2,"Zav1_1":"1_1-----> ╰(*°▽°*)╯","setingData":{"postion_Button":[{"x":400)"));

    EXPECT_EQ(Extend_A::GetGameData(), data);
    Extend_A::SaveGameData(Extend_A::GetGameData());
    EXPECT_EQ(Text(), first);
}

// Faulty values are mended one by one instead of costing the player the whole save. The size 90
// drops to kMaxSize, the alpha 0 rises to kMinAlpha and the volume -3 becomes 0, while the valid
// 1.5 and 0.5 stay. The short arrays are filled up with 1, and the button that gives only x keeps
// its default y.
TEST_F(SaveFile, MendsWhatIsMissingOrOutOfRangeAndKeepsTheRest) {
    Write(R"({"LevelIndex": 260, "setingData": {"postion_Button": [{"x": 1}], "size_Button": [1.5, 90],
              "alpha_Button": [0, 0.5], "volume_Music": -3, "fixdeMovingRocker": true}})");
    GameData expected{.LevelIndex = 4};
    expected.setingData.postion_Button[0].x = 1;
    expected.setingData.size_Button = {1.5f, SetingData::kMaxSize, 1, 1, 1};
    expected.setingData.alpha_Button = {SetingData::kMinAlpha, 0.5f, 1, 1, 1};
    expected.setingData.volume_Music = 0;
    expected.setingData.fixdeMovingRocker = true;
    EXPECT_EQ(Extend_A::GetGameData(), expected);
}

TEST_F(SaveFile, KeepsEveryDamagedFileBesideTheNewOne) {
    const std::string save = R"({"playerName":"","LevelIndex":3,"Zav1_1":"","setingData":{"usePixelate":false}})";
    // Swaps the first occurrence of a part, so "3" means the level number. A part that does not
    // occur makes replace throw, so a mistyped case cannot pass unnoticed.
    const auto with = [&save](std::string_view part, std::string_view instead) {
        return std::string(save).replace(save.find(part), part.size(), instead);
    };
    // Unlike the values that are mended, these are broken in form: cut short, of the wrong type,
    // with too many elements, with unknown keys, or one byte over the size limit.
    const std::vector<std::string> damaged{
        R"({"LevelIndex": 3)",
        "[3]",
        R"({"foo":{"bar":[1,2,3]}})",
        with("3", R"("3")"),
        with(R"("playerName":"")", R"("playerName":7)"),
        with("false", "0"),
        with(R"("usePixelate":false)", R"("alpha_Button":"x")"),
        with(R"("usePixelate":false)", R"("size_Button":[1,1,1,1,1,1])"),
        with(R"("usePixelate":false)", R"("postion_Button":[{"x":1,"z":2}])"),
        with(R"("Zav1_1":"")", R"("Zav1_1":"","LevelIndex2":4)"),
        std::string(UserFiles::kLargestFile + 1, ' '),
    };
    for (const std::string& file : damaged) {
        Write(file);
        EXPECT_EQ(Extend_A::GetGameData(), GameData()) << file;
        // Puts a fresh save at the same path. Had the damaged file not been moved away, this would
        // overwrite it and the count below would come up short.
        Extend_A::SaveGameData({});
    }
    // A multiset compares contents whatever names the kept files were given. The oversized one is
    // recognised by its size alone and stands for the last entry of the list.
    std::multiset<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
        kept.insert(file.file_size() > UserFiles::kLargestFile ? damaged.back() : *Extend_C::ReadLoadFile(file.path()));
    }
    std::multiset<std::string> expected(damaged.begin(), damaged.end());
    // The save from the last round lies there too: eleven damaged files and one good one.
    expected.insert(Text());
    EXPECT_EQ(kept, expected);
}

// The unknown keys make the save damaged. Comparing each of 50,000 keys with all those before it
// would take about 1.25 billion comparisons, which the time limit is there to catch.
TEST_F(SaveFile, ASaveOfManyKeysIsSetAsideInAMoment) {
    std::string many = R"({"LevelIndex": 2)";
    for (int key = 0; key < 50'000; ++key) many += fmt::format(R"(,"key{}":{})", key, key);
    Write(many + "}");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Extend_A::GetGameData(), GameData());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(Extend_C::ReadLoadFile(GameData::Path() + ".damaged"), many + "}");
}

TEST_F(SaveFile, TellsThePlayerWhereADamagedSaveIsKept) {
    Write("{");
    Extend_A::GetGameData();
    const std::vector<LogEntry> notices = UserFiles::ClaimNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].level, LogLevel::Warning);
    EXPECT_EQ(notices[0].notice,
              "Your progress could not be read. The old file is kept as\n" + GameData::Path() + ".damaged");
}

TEST_F(SaveFile, ReportsAFailedSave) {
    // A folder with something in it stands where the save belongs, so no file can take its place.
    std::filesystem::create_directories(GameData::Path() + "/in the way");
    Extend_A::SaveGameData({});
    EXPECT_THAT(errors.Take(), SizeIs(1));
    EXPECT_THAT(UserFiles::ClaimNotices(),
                ElementsAre(Field(&LogEntry::notice, "Your progress could not be saved: Is a directory.")));
}

class TimeScale : public EngineTest, public TimeScaleService {
protected:
    TimeScale() { SetRoutineHost(NewObject("Hub").Add<Component>()); }

    // Measures in real time how long the scale stays away from 1. The loop ends as soon as it sees
    // 1, so two frames run first to let a new curve take hold. A curve that does not end is given
    // up after 1000 frames.
    float RealSecondsOfSlowMotion() {
        const double start = Time().RealNow();
        RunFrames(2);
        for (int frame = 0; timeScale() != 1 && frame < 1000; ++frame) RunFrames(1);
        return static_cast<float>(Time().RealNow() - start);
    }
};

TEST_F(TimeScale, TheStepFollowsTheScaleWithinItsLimits) {
    // The normal step of 0.005 is multiplied by the scale and held between 0.001 and 1: 0.1 would
    // give 0.0005 and 500 would give 2.5. A scale of 0 keeps the normal step instead of the lower
    // limit.
    for (const auto [scale, step] : {std::pair{0.0f, 0.005f}, {0.1f, 0.001f}, {1, 0.005f}, {3, 0.015f}, {500, 1}}) {
        timeScale(scale);
        EXPECT_FLOAT_EQ(Time().fixedDeltaTime, step) << scale;
    }
}

TEST_F(TimeScale, ACurveReplacesTheRunningOneAndEndsAtNormalSpeed) {
    CurvesTime(5, true, kForewarningCurve);
    RunFrames(10);
    CurvesTime(1, true, kSlowMotionCurve);
    EXPECT_NEAR(RealSecondsOfSlowMotion(), 1, 0.06);
    // Were the five-second curve still alive, it would pull the scale away from 1 again here.
    RunSeconds(0.5f);
    EXPECT_EQ(timeScale(), 1);

    CurvesTime(1, false, kSlowMotionCurve);
    EXPECT_NEAR(RealSecondsOfSlowMotion(), 2.9, 0.3) << "in game time, the slower it runs the longer it lasts";
}

// The curve is half done when the pause comes, so about 0.5 seconds must be left after Continue.
// The delayed action counts on at scale 0 and fires between 0.9 and 1.1 seconds. Resetting the
// speed during a pause must not end the pause.
TEST_F(TimeScale, APauseHoldsACurveButNotADelayedAction) {
    CurvesTime(1, true, kSlowMotionCurve);
    RunSeconds(0.5f);
    Pause();
    int calls = 0;
    Invoke([&] { ++calls; }, 1);
    RunSeconds(0.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(timeScale(), 0);

    Continue();
    EXPECT_NEAR(RealSecondsOfSlowMotion(), 0.5, 0.06);
    Pause();
    InitializationTimeSpeed();
    EXPECT_EQ(timeScale(), 0);
}

class Motion : public EngineTest {
protected:
    Motion() {
        // The box is 2 high and its centre lies at -1, so the ground's surface is at y = 0, where
        // the bodies are placed.
        auto& floor = NewObject("Floor").Add<BoxCollider>();
        floor.size = {200, 2};
        floor.offset = {0, -1};
    }

    // Drag and gravity come from the game's own data, so the distances below are checked against
    // the values that fighters use.
    static Body& NewBody(float x) {
        Body& body = NewObject("Fighter").Add<Body>();
        body.drag = Resources::ReadJson("FighterBody")["drag"].As<float>();
        body.gravityScale = GlobalVariables::GetVariables().gravityScale;
        body.Owner().Add<CircleCollider>().offset = {0, 0.5f};
        body.SetPosition({x, 0});
        return body;
    }
};

TEST_F(Motion, APushSlidesItsDistanceWithinTwoPercentAtEveryTimeScale) {
    Body& body = NewBody(0);
    for (const float scale : {0.1f, 1.0f, 3.0f}) {
        TimeScaleService::timeScale(scale);
        for (const float distance : {0.1f, 0.35f, 1.0f, 2.3f, 6.0f, 11.0f, 15.0f}) {
            body.SetPosition({0, 0});
            Extend_C::AddFixedDistanceForce(body, distance, false);
            EXPECT_NEAR(Extend_C::GetDashDistance(body, false), -distance, distance * 0.02);
            // Waits 1.2 seconds of game time at each scale: 12 seconds at 0.1 and 0.4 seconds at
            // 3.
            RunSeconds(1.2f / scale, 0.05f);
            EXPECT_NEAR(body.Position().x, -distance, distance * 0.02) << "at time scale " << scale;
        }
    }
}

TEST_F(Motion, APushMakesUpForAnotherBodysSlideUpToItsCap) {
    Body& body = NewBody(0);
    Body& other = NewBody(9);
    // The other body's slide is taken off the push of 3 to the left. A slide of 5 to the right
    // counts only up to the cap of 2.3, which leaves 0.7, while a slide of 1 to the left lengthens
    // the push to 4.
    for (const auto [slide, expected] : {std::pair{5.0f, -0.7f}, {-1, -4}, {0, -3}}) {
        Extend_C::AddFixedDistanceForce(other, std::abs(slide), slide > 0);
        Extend_C::AddFixedDistanceForce(body, other, 3, false, 2.3f);
        EXPECT_NEAR(Extend_C::GetDashDistance(body, false), expected, 0.01);
    }
    // The body still has its speed to the left from the last round, so the zero below shows that a
    // negative distance stops it as well as logging an error.
    Extend_C::AddFixedDistanceForce(body, -1.5f, true);
    EXPECT_THAT(errors.Take(), ElementsAre("突进距离为负!!(-1.5)"));
    EXPECT_EQ(body.Velocity().x, 0);
}

// Sideways the limit is the 2 passed in. Rising at 1.5 already counts as unsettled although it is
// slower than that, while falling is allowed at 6 and refused at 8.
TEST_F(Motion, ABodyHasSettledOnlyWhenSlowAndNeitherRisingNorPlunging) {
    Body& body = NewBody(0);
    for (const auto [velocity, settled] :
         {std::pair{Vec2(1.9f, 0), true}, {{-2.1f, 0}, false}, {{0, 1.5f}, false}, {{0, -6}, true}, {{0, -8}, false}}) {
        body.SetVelocity(velocity);
        EXPECT_EQ(Extend_C::IsStop(body, 2), settled) << velocity.x << ", " << velocity.y;
    }
}

using Containers = EngineTest;

struct SameHash {
    std::string text;
    bool operator==(const SameHash&) const = default;
};

}  // namespace
}  // namespace thornveil

// Gives all keys the same hash, so only operator== can tell them apart. The specialisation belongs
// to std and must come before the first table that uses it, which is why the namespaces are closed
// and opened again around it.
template <>
struct std::hash<thornveil::SameHash> {
    std::size_t operator()(const thornveil::SameHash&) const { return 7; }
};

namespace thornveil {
namespace {

TEST_F(Containers, ATableTellsCollidingKeysApartAndLetsTheLastRepeatWin) {
    const Dictionary_Serializable<SameHash, int> table({{{"a"}, 1}, {{"b"}, 2}, {{"a"}, 3}});
    // The count includes the repeated key, though a lookup finds only its last value.
    EXPECT_EQ(table.count(), 3);
    EXPECT_EQ(*table.TryGetValue({"a"}), 3);
    EXPECT_EQ(*table.TryGetValue({"b"}), 2);
    EXPECT_FALSE(table.ContainsKey({"c"}));

    EXPECT_EQ(GlobalVariables::GetVariables().materials["Velvet"], "");
    EXPECT_THAT(errors.Take(), ElementsAre("没有找到数据!!,请使用 TryGetValue(Velvet)"));
}

// After the last slot the pool starts again at the first. Disposing twice must do no harm, and the
// slots are gone once a frame has run.
TEST_F(Containers, APoolHandsOutItsSlotsInTurnAndTakesThemAlongWhenDisposed) {
    ObjectPooling<Object> pool(Template{"Spark", [](Object&) {}}, 3, false);
    const Ref<Object> holder = RefTo(FindObject("Spark: 3"));
    for (const int slot : {0, 1, 2, 0}) EXPECT_EQ(&pool.GetObjcet(), &holder->Child(slot));
    EXPECT_FALSE(pool[0].IsActive());

    pool.Dispose();
    pool.Dispose();
    RunFrames(1);
    EXPECT_TRUE(engine.Objects().All().empty());
}

// Slot 0 is leased first, so three requests give 1, 2, 1. The next lease takes slot 2, which
// leaves only slot 1 to hand out, and leasing that one too makes a further request throw.
TEST_F(Containers, APoolPassesOverLeasedSlotsUntilTheirLeasesEnd) {
    using Lease = ObjectPooling<Object>::Lease;
    ObjectPooling<Object> pool(Template{"Spark", [](Object&) {}}, 3, false);
    const auto handed = [&](int requests) {
        std::vector<int> slots(requests);
        for (int& slot : slots) slot = pool.GetObjcet().SiblingIndex();
        return slots;
    };
    {
        const Lease first = pool.Take();
        EXPECT_EQ(first->SiblingIndex(), 0);
        EXPECT_THAT(handed(3), ElementsAre(1, 2, 1));
        std::optional<Lease> kept;
        {
            Lease moved = pool.Take();
            // The moved-from lease ends with this block and must not free slot 2, which now
            // belongs to the kept one.
            kept.emplace(std::move(moved));
        }
        EXPECT_THAT(handed(2), ElementsAre(1, 1));
        const Lease last = pool.Take();
        EXPECT_THROW(pool.GetObjcet(), Fault);
    }
    // With the leases over, the turn goes on from slot 1, the last one leased, and not from the
    // start.
    EXPECT_THAT(handed(3), ElementsAre(2, 0, 1));

    // A lease may end after its pool and the copies are gone.
    std::optional<Lease> outliving;
    {
        ObjectPooling<Object> brief(Template{"Ember", [](Object&) {}}, 1, false);
        outliving.emplace(brief.Take());
        brief.Dispose();
    }
    RunFrames(1);
    EXPECT_THROW(**outliving, Fault);
    outliving.reset();
}

TEST_F(Containers, TheRegistryAppliesVolumesAndDoesNotGrowWithSourcesThatAreGone) {
    LoadedGame::setingData().volume_Sound = 0.4f;
    auto& lasting = NewObject("Lasting").Add<AudioSource>();
    SettingsRegistry::BindingEffectVol(lasting);
    EXPECT_EQ(lasting.volume, 0.4f);
    for (int i = 0; i < 20; ++i) {
        Object& brief = NewObject("Brief");
        SettingsRegistry::BindingEffectVol(brief.Add<AudioSource>());
        Destroy(brief);
        RunFrames(1);
    }
    // Allows for the lasting source and one that is gone but not yet dropped.
    EXPECT_LE(SettingsRegistry::sources_Effect().size(), 2u);

    SettingsRegistry::SetVolume(SettingsRegistry::sources_Effect(), 0.7f);
    EXPECT_EQ(lasting.volume, 0.7f);
}

using Helpers = EngineTest;

std::vector<std::string> LinesOf(const std::string& script) {
    std::vector<std::string> lines;
    for (const Text_str& line : Extend_C::TextAssetToText_str(TextAsset{script})) lines.push_back(line.text);
    return lines;
}

TEST_F(Helpers, ThePlayersNameAddsNoCommandsSpeakersOrLinesToAScript) {
    LoadedGame::gameData().playerName = "Kay";
    // Lines are split at the line feed alone, so the carriage return stays in the text, and the
    // final line feed yields an empty last line.
    EXPECT_THAT(LinesOf("A:[PlayerName] is here\r\n[OriginalName]:hi\n"),
                ElementsAre("A:Kay is here\r", "Miravel:hi", ""));

    // Characters that a script gives meaning to become their full-width forms and the line feed
    // becomes a space. The placeholder inside the name is not filled in again.
    LoadedGame::gameData().playerName = "剑{A(b)&C}\nB:[PlayerName]";
    EXPECT_THAT(LinesOf("A:[PlayerName]"), ElementsAre("A:剑｛A（b）＆C｝ B：［PlayerName］"));
}

TEST_F(Helpers, AScriptThatIsMissingOrTooLongIsAnError) {
    // 254 line feeds make 255 lines, the most that is accepted. One more and the result is empty,
    // with an error that names the limit.
    EXPECT_THAT(LinesOf(std::string(254, '\n')), SizeIs(255));
    EXPECT_THAT(LinesOf(std::string(255, '\n')), SizeIs(0));
    EXPECT_TRUE(Extend_C::LoadText_str("no such script").empty());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("255"), "文件加载失败=>"));
}

TEST_F(Helpers, TextAndGeometry) {
    EXPECT_EQ(Extend_A::ToTime(75.5f), "01:15.50");
    // 3725 seconds are 62 minutes and 5 seconds; whole hours are dropped.
    EXPECT_EQ(Extend_A::ToTime(3725), "02:05.00");
    // An equals sign is left out with the three characters after it, and the number matches how
    // many were left out. The Chinese character counts as one, not as its bytes. In the second
    // text a cut-off command at the end adds 2 to the 4.
    EXPECT_EQ(Extend_C::QuickFill("ab=x剑zc"), std::pair(std::string("abc"), 4));
    EXPECT_EQ(Extend_C::QuickFill("ab=xyzc=x", "ab"), std::pair(std::string("abc"), 6));
    // The angle is that of the first point seen from the second. Negative zero must still give
    // 180, where a plain atan2 would give -180.
    EXPECT_FLOAT_EQ(Extend_C::Angle({0, 0}, {1, 1}), -135);
    EXPECT_FLOAT_EQ(Extend_C::Angle(Vec2(-1, -0.0f)), 180);

    Vec2 first{};
    Vec2 second{};
    EXPECT_EQ(Extend_A::FindCircleCircleIntersections({0, 0}, 1, {2, 0}, 1, first, second), 1);
    // Identical circles meet everywhere, which is reported as no intersection.
    EXPECT_EQ(Extend_A::FindCircleCircleIntersections({0, 0}, 1, {0, 0}, 1, first, second), 0);
    EXPECT_EQ(Extend_A::FindCircleCircleIntersections({0, 0}, 1, {1, 0}, 1, first, second), 2);
    EXPECT_NEAR(glm::distance(first, Vec2(0.5f, -0.866f)), 0, 0.001);
}

TEST_F(Helpers, APickLeavesOutWhatItIsToldTo) {
    std::set<int> picked;
    // Both copies of the 2 must be left out, and fifty draws make it all but certain that 1 and 3
    // both turn up.
    for (int i = 0; i < 50; ++i) picked.insert(Extend_C::Range(2, {1, 2, 2, 3}));
    EXPECT_THAT(picked, ElementsAre(1, 3));
}

}  // namespace
}  // namespace thornveil
