/*
 * Plays the game in a session from the choice screen and checks the places where it shows or takes
 * text: speech bubbles, the introduction page, prompts, the input dialog and the console.
 * Dialogues are started directly on the Main object, while the rest is mostly reached by clicking
 * named controls. Much of the text is typed out over time, so the tests run for fixed spans or
 * until the screen shows what they wait for.
 */
#include <gmock/gmock.h>

#include "engine/storage/key_values.hpp"
#include "engine/ui/pointers.hpp"
#include "game/hud/prompt_box.hpp"
#include "game/hud/ui_input.hpp"
#include "game/text/automatic_dialoging.hpp"
#include "game/text/console.hpp"
#include "game/text/introduction_box.hpp"
#include "playtest/session.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using playtest::Session;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class TextScreenTest : public ::testing::Test {
protected:
    // The body runs after the members are initialised, so the session declared further down
    // already exists.
    TextScreenTest() { game.ReachChoiceScreen(); }

    static std::vector<std::string> Bubbles() {
        std::vector<std::string> texts;
        for (const auto* box : Box_Dialog::Parent().Owner().GetAllInChildren<Box_Dialog>()) {
            texts.push_back(box->_text->text);
        }
        return texts;
    }
    Console& OpenConsole() {
        for (const char* control : {"Menu", "Open console", "Command"}) game.Click(control);
        return *FindObject("Console canvas")->Get<Console>();
    }
    void ReloadScene() {
        Engine::Current().LoadScene(1);
        game.Frame();
        game.ReachChoiceScreen();
    }

    ErrorWatch errors;
    Session game{{.unlocked = 3}};
    bool ended = false;
    const AutomaticDialoging::End noteEnd = [this](AutomaticDialoging&) { ended = true; };
};

TEST_F(TextScreenTest, SpeakersTakeTheirReadingTimeAndBadLinesAreSkipped) {
    // A line for "Guard" also finds an object whose name carries the "(Clone)" suffix.
    NewObject("Guard(Clone)");
    const AutomaticDialoging dialogue(Main::_main().Get(), {{"oops"}, {"Ghost:Boo"}, {"Guard:Halt: who"}, {"Hero:Me"}},
                                      0.5f, noteEnd);
    // The two bad lines log an error and take no bubble. Of "Halt: who" the part up to the second
    // colon is spoken. The next bubble opens before the last one closes, so both are seen at 2.95
    // seconds and only the later one at 3.25.
    game.Run(2.6f);
    EXPECT_THAT(errors.Take(), ElementsAre("对话数据格式错误: 'oops'", "未找到目标: 'Ghost'"));
    EXPECT_THAT(Bubbles(), ElementsAre("Halt"));
    game.Run(0.35f);
    EXPECT_THAT(Bubbles(), ElementsAre("Halt", "Me"));
    game.Run(0.3f);
    EXPECT_THAT(Bubbles(), ElementsAre("Me"));
    EXPECT_FALSE(ended);
    game.Run(2.2f);
    EXPECT_TRUE(ended);
    EXPECT_THAT(Bubbles(), ElementsAre());
}

TEST_F(TextScreenTest, ADialogueGoesOnAtThePlayersWordOrWhenItsSpeakerIsGone) {
    Object& guard = NewObject("Guard");
    AutomaticDialoging dialogue(Main::_main().Get(), {{"Guard:A long, long speech"}, {"Hero:Gone"}}, 0, noteEnd);
    // Without automatic advance the dialogue waits for Action. The loss of the guard moves it on
    // by itself, but the last line stays until Action is called, which also clears Action.
    dialogue.automaticNext = false;
    game.Run(0.3f);
    Destroy(guard);
    game.Run(2.8f);
    EXPECT_THAT(Bubbles(), ElementsAre("Gone"));
    ASSERT_TRUE(dialogue.Action);
    dialogue.Action();
    game.Frame();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(dialogue.Action);
}

TEST_F(TextScreenTest, ASpeakerWhoIsGoneIsLookedForAgainByName) {
    Object& guard = NewObject("Guard");
    const AutomaticDialoging dialogue(Main::_main().Get(), {{"Guard:Halt"}, {"Guard:Again"}}, 0, noteEnd);
    ASSERT_TRUE(game.RunUntil([] { return Bubbles() == std::vector<std::string>{"Halt"}; }));
    // Once his line is typed he is taken away, and a copy of his template takes his place.
    Destroy(guard);
    // Lets the destruction take effect before the copy appears, so that the second line can find
    // nothing but the copy.
    game.Frame();
    NewObject("Guard(Clone)");
    EXPECT_TRUE(game.RunUntil([] { return Bubbles() == std::vector<std::string>{"Again"}; }));
}

TEST_F(TextScreenTest, AnInstructionRewritesTheOpenBubble) {
    const AutomaticDialoging dialogue(Main::_main().Get(), {{"Hero:替换#abcdef"}, {"Hero:xyz"}}, 0, '#', noteEnd);
    // Bubbles are gone once the dialogue has ended, so the last state before that is kept here.
    // The second line rewrites the six letters of "abcdef": "xyz" takes the first three places,
    // and no letter is left in the other three.
    std::vector<std::string> last;
    ASSERT_TRUE(game.RunUntil([&] {
        if (!ended) last = Bubbles();
        return ended;
    }));
    EXPECT_THAT(last, ElementsAre(testing::MatchesRegex("xyz[^a-z]{3}")));
    EXPECT_THAT(Bubbles(), ElementsAre());
}

TEST_F(TextScreenTest, EveryLevelTellsItsPageAndLeadsBack) {
    for (std::uint8_t level = 0; level <= GameData::kLastLevel; ++level) {
        // Set directly, so that the loop reaches levels beyond those the session unlocked.
        Main::gameData().LevelIndex = level;
        game.Click("Leave");
        game.Click("Speed");
        EXPECT_EQ(Time().timeScale, 3);
        const IntroductionBox& box = *IntroductionBox::_main();
        EXPECT_TRUE(game.RunUntil([&] { return box._text_Narration->text.size() > 100; }));
        EXPECT_TRUE(game.RunUntil([] { return !Bubbles().empty(); }));
        game.Run(1);
        EXPECT_EQ(box.rect->sizeDelta, box.size_Normal);
        EXPECT_THAT(box._text_TimeAndPlace->text, Not(HasSubstr("1月27日")));
        // Pairs with the click above, as the next round expects a single click to bring the scale
        // to 3.
        game.Click("Speed");
        game.Click("Yes");
        EXPECT_THAT(Bubbles(), ElementsAre());
        EXPECT_FALSE(FindObject(fmt::format("Level_{}(Clone)", level)));
        EXPECT_EQ(Level::Main_Level()->placeName(), "TrainingGround");
    }
}

TEST_F(TextScreenTest, LeavingInMidSentenceEndsTheNarrationAlsoAfterASceneChange) {
    // The second visit follows a scene reload, so anything that outlived the first scene would
    // show there. A narration that went on typing after Yes would fill the text again within the
    // second that is waited.
    for (int visit = 0; visit < 2; ++visit) {
        game.Click("Leave");
        game.Run(3);
        game.Click("Yes");
        game.Run(1);
        EXPECT_EQ(IntroductionBox::_main()->_text_Narration->text, "");
        EXPECT_TRUE(Pointers::Locate("Fight"));
        const AutomaticDialoging dialogue(Main::_main().Get(), {{"Hero:Hm"}}, 0, nullptr);
        game.Run(0.5f);
        EXPECT_THAT(Bubbles(), ElementsAre("Hm"));
        ReloadScene();
    }
}

TEST_F(TextScreenTest, AnAnswerMayAskTheNextQuestion) {
    std::vector<bool> answers;
    PromptBox::getBox().PresentationText(
        [&](bool first) {
            answers.push_back(first);
            // The second question opens while the first is still being answered, so closing the
            // first must not take the new one with it. Its last argument is false, which leaves
            // out the No button.
            PromptBox::getBox().PresentationText([&](bool second) { answers.push_back(second); }, "So be it", false);
        },
        "Stay?", true);
    game.Click("No");
    EXPECT_FALSE(Pointers::Locate("No"));
    game.Click("Yes");
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_FALSE(FindObject("Prompt"));
}

TEST_F(TextScreenTest, TheInputDialogRefusesWhatIsEmptyOrFiltered) {
    std::vector<std::string> answers;
    Main_Canvas::_main()->_input->Initialization(
        {[&](UI_Input&, const std::string& name) { answers.push_back(name); }, {"Kay"}, "Name", "Yours"});
    game.Click("Answer");
    // The refused "Kay" stays in the field, so typing "a" after it makes "Kaya", which is
    // accepted.
    for (const char* typed : {"", "Kay", "a"}) game.Enter(typed);
    EXPECT_THAT(answers, ElementsAre("Kaya"));
}

TEST_F(TextScreenTest, TheConsoleRunsNothingUntilItIsUnlocked) {
    const Console& console = OpenConsole();
    // Find and the switch have no effect while the console is locked, but the level and the bonus
    // still change.
    for (const char* line : {"Find(Hero)", "开启叠加", "level++", "level++", "qomtra!"}) game.Enter(line);
    EXPECT_FALSE(console.storedObjcet || Console::叠加());
    EXPECT_EQ(Main::gameData().LevelIndex, 4);
    EXPECT_EQ(KeyValues::GetInt(Console::kBonusKey), 521);

    // The screen is cleared first so that the whole text can be compared. Find stores Hero, and
    // AddATK then acts on that stored object.
    for (const char* line : {"清屏", "70458", "Find(Hero)", "Main.AddATK(Int32.5)"}) game.Enter(line);
    EXPECT_EQ(console.text->text,
              " <color=green>开启控制台!</color>\n <color=green>控制台输入: Find(Hero) >> Hero</color>\n"
              " <color=green>控制台输入: Main.AddATK(Int32.5) >> Hero</color>\n");
    // With the switch on, the empty result of Print takes Hero's place. AddATK then has no object,
    // which gives one error and nothing after the arrows.
    for (const char* line : {"开启叠加", "Print(x)", "Main.AddATK(Int32.6)"}) game.Enter(line);
    EXPECT_EQ(errors.Take().size(), 1u);
    EXPECT_THAT(console.text->text, HasSubstr("Main.AddATK(Int32.6) >> </color>"));
}

TEST_F(TextScreenTest, TheConsoleIsAsHighAsItsTextWhenShownWhateverCameWhileItWasHidden) {
    Console& console = OpenConsole();
    const float shown = console.rect->sizeDelta.y;
    console.SetLog(false);
    // Lines that arrive while the console is hidden must still count towards its height when it is
    // shown again.
    for (int i = 0; i < 5; ++i) Log::Info("unseen {}", i);
    console.SetLog(true);
    EXPECT_GT(console.rect->sizeDelta.y, shown);
    EXPECT_FLOAT_EQ(console.rect->sizeDelta.y, console.text->PreferredHeight());
    Log::Info("seen");
    EXPECT_FLOAT_EQ(console.rect->sizeDelta.y, console.text->PreferredHeight());
}

TEST_F(TextScreenTest, TheConsoleDropsOldLinesFallsSilentAndStopsListening) {
    Console& console = OpenConsole();
    const std::string rest(3000, 'x');
    console.text->text = "old\n" + rest + "old\n";
    Log::Warning("new");
    // To make room, the oldest line is removed by its text wherever it occurs, so the second "old"
    // disappears together with the first.
    EXPECT_EQ(console.text->text, rest + " <color=yellow>new</color>\n");

    for (int i = 1; i <= 10; ++i) console.HandleLog(fmt::format("error {}", i), "trace", LogLevel::Error);
    Log::Warning("unheard");
    // The tenth error silences the console and is itself not written, so the ninth remains the
    // last line.
    EXPECT_THAT(console.text->text, testing::EndsWith("trace:  <color=red>error 9</color>\n"));

    const int listeners = Log::Stream().HandlerCount();
    Destroy(console.Owner());
    // The handler must be gone within a frame of the destruction, or the log would go on calling a
    // console that no longer exists.
    game.Frame();
    EXPECT_EQ(Log::Stream().HandlerCount(), listeners - 1);
}

}  // namespace
}  // namespace thornveil
