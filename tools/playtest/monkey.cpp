/*
 * Feeds a running game random input on its virtual clock and gathers which screens it reached, how
 * often it stalled and how many errors it had. LetMonkeyLoose runs one launch after another; in
 * each, Act pushes a frame's events before Frame plays it, while a Referee watches. The launches
 * share a folder, so a later one starts from whatever an earlier one saved.
 */
#include "playtest/monkey.hpp"

#include <nlohmann/json.hpp>

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/ui/pointers.hpp"
#include "playtest/bots/hands.hpp"
#include "playtest/commands.hpp"
#include "playtest/referee.hpp"

namespace thornveil::playtest {

namespace {

constexpr double kLongestLaunchSeconds = 900;

/// Each screen, by the name of the object that is active while it shows.
constexpr std::pair<const char*, const char*> kScreens[] = {
    {"choice", "Modes"},
    {"course", "Course"},
    {"opponent list", "Option 0"},
    {"fight", "Combat"},
    {"result", "Result"},
    {"settings", "Menu panel"},
    {"layout", "Layout panel"},
    {"cards", "UI_CardBase(Clone)"},
    {"story", "Prompt"},
    {"console", "Console panel"},
    {"title", "Title"},
    {"consent", "Start Canvas"},
    {"test scene", "Exhibits"},
};

/// What it types. Random letters alone would never spell a command.
constexpr std::array kWords{"a", "b", "TestScene", "ZavATK++", "3", "-7", "清屏", "x{y}", "<color=red>", " "};

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    void Act(float frameSeconds) {
        // Turns a rate into a chance for this frame: 6 times a second at 60 frames a second is
        // 0.1. An action thus starts at most once a frame.
        const auto now = [&](float timesPerSecond) { return random_.Chance(timesPerSecond * frameSeconds); };
        if (now(6)) PressKey();
        if (now(4)) MoveFinger();
        if (now(0.5f)) Type();
        if (now(0.3f)) Push(WheelEvent{Anywhere(), random_.Range(-5.0f, 5.0f)});
        if (now(0.05f)) Push(FocusEvent{random_.Chance(0.5f)});
        if (now(0.03f)) Screen::FitWindow(random_.Range(320, 2560), random_.Range(240, 1440));
        hands_.Move();
    }

private:
    static void Push(DeviceEvent event) { Input::Current().Push(std::move(event)); }

    Vec2 Anywhere() {
        // Drawn in a statement of its own, since a call's arguments may be evaluated in either
        // order and the same seed could then swap x and y.
        const float x = random_.Value();
        return Vec2(x, random_.Value()) * Screen::Size();
    }

    Vec2 OnSomeControl() {
        std::vector<const UiRect*> controls;
        for (const auto& object : Engine::Current().Objects().All()) {
            if (object->IsActiveInHierarchy() && object->Get<IPointerHandler>())
                controls.push_back(object->Get<UiRect>());
        }
        // Without an active control there is nothing to pick, so the point falls anywhere.
        if (controls.empty()) return Anywhere();
        const UiRect& control = *random_.Pick(controls);
        return control.LocalToScreen(control.Area().Centre());
    }

    void PressKey() {
        // The attack key fills three of the eight places, so it gets three eighths of these picks.
        constexpr std::array kPlayKeys{kAttackKey, kAttackKey,  kAttackKey,         kDashKey,
                                       kGuardKey,  kPhantomKey, KeyCode::LeftArrow, KeyCode::RightArrow};
        const KeyCode key =
            random_.Chance(0.85f) ? random_.Pick(kPlayKeys) : static_cast<KeyCode>(random_.Range(0, kKeyCount));
        hands_.Hold(key, random_.Chance(0.8f) ? random_.Range(0.02f, 0.25f) : random_.Range(0.25f, 2.5f));
    }

    void MoveFinger() {
        const int finger = random_.Range(0, static_cast<int>(fingers_.size()));
        const PointerId id = finger == 0 ? kMousePointer : finger;
        // Holds the point where this pointer is down, or nothing while it is up. Each call takes
        // one pointer a step on: up goes to down, and down either moves, one time in four, or
        // lifts where it last was.
        std::optional<Vec2>& at = fingers_[finger];
        if (!at) {
            at = random_.Chance(0.7f) ? OnSomeControl() : Anywhere();
            Push(PointerEvent{id, PointerPhase::Down, *at});
        } else if (random_.Chance(0.25f)) {
            at = Anywhere();
            Push(PointerEvent{id, PointerPhase::Move, *at});
        } else {
            Push(PointerEvent{id, PointerPhase::Up, *at});
            at.reset();
        }
    }

    void Type() {
        Push(TextEvent{random_.Pick(kWords)});
        hands_.Tap(KeyCode::Enter);
    }

    Random random_;
    Hands hands_;
    std::array<std::optional<Vec2>, 3> fingers_;
};

void NoteScreens(std::set<std::string>& reached) {
    for (const auto& [screen, object] : kScreens) {
        if (!reached.contains(screen) && FindObject(object)) reached.insert(screen);
    }
}

}  // namespace

MonkeyRecord LetMonkeyLoose(double minutes, std::uint64_t seed) {
    MonkeyRecord record;
    const TempFolder folder;
    Random seeds(seed);
    // With 40 minutes and no quitting, the launches last about 900, 900 and 600 seconds. A launch
    // that quits early leaves its time to the next.
    for (double left = minutes * 60; left > 0;) {
        // The session and the monkey each draw a seed of their own, so the one seed passed in
        // settles those of all launches.
        Session session({.seed = seeds.Bits(), .unlocked = 0, .dataFolder = folder.Path()});
        const Referee referee(session);
        Monkey monkey(seeds.Bits());
        while (Time().RealNow() < std::min(left, kLongestLaunchSeconds) && !Engine::Current().ExitCode()) {
            monkey.Act(session.FrameSeconds());
            session.Frame();
            // Looking on every tenth frame keeps the searches few, but can miss a screen that
            // shows for less.
            if (Time().FrameCount() % 10 == 0) NoteScreens(record.screens);
        }
        left -= Time().RealNow();
        record.stalls += referee.stalls;
        record.errors += session.Errors();
    }
    return record;
}

Report RunMonkey(const Arguments& arguments) {
    // Held until the function returns, so that the log is echoed for the whole run.
    const Subscription echo = Log::EchoToStderr();
    const MonkeyRecord record =
        LetMonkeyLoose(arguments.Number("--minutes"), static_cast<std::uint64_t>(arguments.Integer("--seed", 1)));
    return {{"screens", record.screens}, {"stalls", record.stalls}, {"errors", record.errors}};
}

}  // namespace thornveil::playtest
