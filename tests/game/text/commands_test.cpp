/*
 * Checks the small command language that can be embedded in the game's texts, together with the
 * calendar and the typewriter. StringExtract cuts markup into pieces of text with the commands
 * that follow them; AutoFillText types a piece and then runs its commands through
 * ExtensionProgram. Results come back as a CommandValue, which is false when a command yields
 * nothing. The last test feeds malformed texts through a trial of the whole.
 */
#include <gmock/gmock.h>

#include "game/text/calendar_and_place.hpp"
#include "game/text/extension_program.hpp"
#include "game/text/typewriter.hpp"
#include "playtest/text_trial.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using testing::ElementsAre;

class CommandTest : public EngineTest {
protected:
    // The empty first argument means that there is no object for an instance method to act on.
    static CommandValue Run(const std::string& line) { return ExtensionProgram::extension().ExecuteMethod({}, line); }
};

TEST_F(CommandTest, RegisteredOperationsRunAndGiveTheirResults) {
    NewObject("Blade", NewObject("Rack"));
    EXPECT_EQ(Run("Find(Rack/Blade)").text, "Blade");
    EXPECT_FALSE(Run("Find(Rack/Axe)"));
    EXPECT_EQ(Run("thornveil::Extend_C.StringToString(String.abc)").text, "abc");
    EXPECT_EQ(Run("New Text_str(String.abc)").As<Text_str>()->text, "abc");
    EXPECT_EQ(Run("Sleep(1.5)").As<Wait>()->gameSeconds, 1.5f);

    std::string heard;
    const Subscription hearing = Extend_A::Event_Dialogue().Subscribe([&](const std::string& text) { heard = text; });
    // The argument ends at the first bracket inside it, so "(c" is dropped.
    Run("Event_Dialogue(a.b(c))");
    EXPECT_EQ(heard, "a.b");
}

TEST_F(CommandTest, WhatIsMalformedOrUnregisteredIsNamedAndYieldsNothing) {
    // Pairs a line with the last error it must log. AddATK shows the stages of failing: String is
    // a known type without a matching overload, Byte is no known type, and Main is known but
    // cannot be made from "5".
    const std::pair<const char*, const char*> cases[] = {
        {"New Foo", "格式错误New Foo,正确格式为:类名.方法名(数据类名.数据)"},
        {"Main()", "请检查输入是否正确 Class.Method: 'Main' & Class.Data: ''"},
        {"Main.AddATK(Single.0.5)", "请检查输入是否正确 Class.Method: 'Main.AddATK' & Class.Data: 'Single.0.5'"},
        {"Engine.Quit()", "未找到类: Engine"},
        {"Main.AddEXP(Int32.5)", "未找方法: Main.AddEXP"},
        {"Main.AddATK(String.5)", "未找方法: Main.AddATK"},
        {"New Main()", "未找方法: Main"},
        {"Main.AddATK(Byte.5)", "数据类为空:''"},
        {"Main.AddATK(Main.5)", "无法将数据转'5'化为:'Main'类型"},
        {"Sleep(inf)", "Sleep takes a number of seconds, not 'inf'"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_FALSE(Run(line)) << line;
        const auto logged = errors.Take();
        EXPECT_EQ(logged.empty() ? "" : logged.back(), message);
    }
    // This line is well formed and registered, so it gets as far as the call and throws instead of
    // logging.
    EXPECT_THROW(Run("Main.AddATK(Int32.5)"), Fault) << "an instance method without an object";
}

TEST(Markup, IsCutIntoTextsAndTheCommandsAfterThem) {
    using Piece = MethodAndTextData;
    // The space before Sleep is kept in its name, and "1(2)" is cut to "1". Text that ends on a
    // closing brace yields a last empty piece, whereas the unclosed markup below does not.
    EXPECT_THAT(Piece::StringExtract("Hi{Print(a)& Sleep(1(2))}{Y}"),
                ElementsAre(Piece{{{"Print", "a"}, {" Sleep", "1"}}, "Hi"}, Piece{{{"Y", ""}}, ""}, Piece{}));
    EXPECT_THAT(Piece::StringExtract("a{X(1"), ElementsAre(Piece{{{"X", "1"}}, "a"}));
}

TEST_F(CommandTest, TheCalendarRollsOverAndRefusesAMonthThatIsNone) {
    CalendarAndPlace::NewDay();
    EXPECT_EQ(errors.Take().size(), 1u);

    CalendarAndPlace::SetPlace("Ford");
    // The calendar has no leap years: 604 is divisible by four, yet the 28th of February is
    // followed by the 1st of March.
    CalendarAndPlace::SetCalender(604, 2, 28);
    CalendarAndPlace::NewDay();
    EXPECT_EQ(CalendarAndPlace::info(), "Ford\u3000604年3月1日");
    CalendarAndPlace::SetCalender(601, 12, 31);
    CalendarAndPlace::NewDay();
    EXPECT_EQ(CalendarAndPlace::SetCalender(700, 13, 1), "Ford\u3000602年1月1日");
    EXPECT_EQ(errors.Take().size(), 1u);
}

struct Typist : Component, ITypingPace {
    bool real = false;
    float speed = 10;

    bool fixedTime() const override { return real; }
    float fillSpeed() const override { return speed; }
};

class TypewriterTest : public EngineTest {
protected:
    RoutineHandle Type(std::string_view markup) {
        return typist.StartRoutine(
            Extend_A::AutoFillText(MethodAndTextData::StringExtract(markup), RefTo(widget), RefTo(typist)));
    }

    Typist& typist = NewObject("Typist").Add<Typist>();
    Text& widget = typist.Owner().Add<Text>();
};

TEST_F(TypewriterTest, APairTakesTwoStepsAndAppearsWhole) {
    // At speed 10 a step takes 0.1 seconds. The emoji counts as two steps: after 0.15 seconds one
    // has passed and nothing may show, after 0.25 both have and it appears whole.
    Type("a😀b");
    EXPECT_EQ(widget.text, "a");
    RunSeconds(0.15f);
    EXPECT_EQ(widget.text, "a");
    RunSeconds(0.1f);
    EXPECT_EQ(widget.text, "a😀");
}

TEST_F(TypewriterTest, KeepsItsOwnersClockAndPaceAndOutlivesAFailedCommand) {
    Time().timeScale = 0;
    typist.real = true;
    const RoutineHandle typing = Type("a{Main.AddATK(Int32.5)&Sleep(1)}bc");
    RunSeconds(1);
    EXPECT_EQ(widget.text, "a");
    EXPECT_EQ(errors.Take().size(), 1u);

    typist.speed = 0;
    RunSeconds(1);
    EXPECT_EQ(widget.text, "a");
    typist.speed = 10;
    // Sleep has already run out on real time although the game's clock stood still, so "b" appears
    // at once. From here the typist follows game time, and "c" has to wait until timeScale is 1
    // again.
    typist.real = false;
    RunSeconds(1);
    EXPECT_EQ(widget.text, "ab");
    Time().timeScale = 1;
    RunSeconds(0.3f);
    EXPECT_EQ(widget.text, "abc");
    EXPECT_FALSE(typing);
}

TEST(HostileText, NeitherHangsNorShowsBrokenCharacters) {
    playtest::TextTrial trial;
    const std::string texts[] = {
        "",
        "\n:\n::\nA:\n#",
        "A:}{&&(}{)",
        "New ()\nNew .(.)\nFind(/)\nFind(A)\nMain.AddATK(Int32.99999999999)",
        "A:\xed\xa0\x80\xf7\xbf\xbf\xbf\xf0\x9f",
        "A:替换#😀😀\nA:x😀",
        "A:替换#a\nA:" + std::string(300, 'x'),
        "A:{CalendarAndPlace.NewDay()&Sleep(nan)&Sleep(-1)}",
    };
    // Try gives back an empty string when it finds nothing wrong.
    for (const std::string& text : texts) EXPECT_EQ(trial.Try(text), "") << text;
}

}  // namespace
}  // namespace thornveil
