/*
 * Pushes device events into the engine's Input, lets time pass and checks which callbacks the
 * actions of a small JSON asset give. The fixture listens to all three events of each action and
 * writes a line for each call; Play pushes events, runs the time and returns the lines gathered
 * since the last Play. On-screen controls feed the same control paths as the keys and the stick,
 * so a test can mix the two.
 */
#include "engine/input/input.hpp"

#include <gmock/gmock.h>

#include "engine/core/json.hpp"
#include "engine/input/action_asset.hpp"
#include "engine/input/on_screen_control.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only Move asks for a check of its state on enabling. Charge sets its own hold time, while Attack
// leaves it to the default, and Move's composite has no part for down.
constexpr const char* kAsset = R"json({"name": "Test", "controlSchemes": [], "maps": [{"name": "Player",
    "actions": [{"name": "Move", "initialStateCheck": true}, {"name": "Guard"},
                {"name": "Attack", "interactions": "Hold"}, {"name": "Charge", "interactions": "Hold(duration=2)"}],
    "bindings": [{"action": "Move", "path": "<Joystick>/stick"},
                 {"action": "Move", "path": "2DVector", "isComposite": true},
                 {"action": "Move", "path": "<Keyboard>/upArrow", "name": "up", "isPartOfComposite": true},
                 {"action": "Move", "path": "<Keyboard>/leftArrow", "name": "left", "isPartOfComposite": true},
                 {"action": "Move", "path": "<Keyboard>/rightArrow", "name": "right", "isPartOfComposite": true},
                 {"action": "Guard", "path": "<Keyboard>/c"}, {"action": "Attack", "path": "<Keyboard>/x"},
                 {"action": "Charge", "path": "<Keyboard>/a"}]}]})json";

struct Pad : OnScreenControl {
    using OnScreenControl::OnScreenControl;
    using OnScreenControl::SendValueToControl;
};

class InputTest : public EngineTest {
protected:
    InputTest() {
        for (const auto& action : map.Actions()) {
            Record(action->started, action->Name() + " started");
            Record(action->performed, action->Name() + " performed");
            Record(action->canceled, action->Name() + " canceled");
        }
        // Enabled after the listeners are in place, as enabling can itself report an action.
        asset.Enable();
    }
    void Record(Event<const ActionContext&>& event, const std::string& line) {
        // The line is copied into the handler because the caller's string is a temporary. The
        // subscription has to be kept, since a handler ends with it.
        listening.push_back(event.Subscribe([this, line](const ActionContext& context) {
            heard.push_back(line);
            last = context;
        }));
    }
    /// What the actions report of these events and the time after them.
    std::vector<std::string> Play(std::initializer_list<DeviceEvent> events, float seconds = kFrame) {
        // Everything is pushed before time moves, so the events of one call meet in the same
        // frame.
        for (const DeviceEvent& event : events) input.Push(event);
        RunSeconds(seconds);
        // Leaves heard empty, so the next call returns only its own lines.
        return std::exchange(heard, {});
    }
    static KeyEvent Down(KeyCode key) { return {key, true}; }
    static KeyEvent Up(KeyCode key) { return {key, false}; }

    Input& input = Input::Current();
    ActionAsset asset{Json::Parse(kAsset, "test")};
    // The map and the action are references into the asset, so the asset has to be declared before
    // them. The subscriptions come last and thus end first, while all they touch is still alive.
    ActionMap& map = asset.Map("Player");
    InputAction& move = map.Action("Move");
    std::vector<std::string> heard;
    ActionContext last;
    std::vector<Subscription> listening;
};

TEST_F(InputTest, PressesWithinOneFrameAllCountInOrder) {
    // The second Down of C is a repeat and starts nothing. X is let go before its hold is
    // complete, so Attack is cancelled without having been performed.
    EXPECT_THAT(Play({Down(KeyCode::X), Down(KeyCode::C), Down(KeyCode::C), Up(KeyCode::X), Up(KeyCode::C)}),
                ElementsAre("Attack started", "Guard started", "Guard performed", "Attack canceled", "Guard canceled"));
}

TEST_F(InputTest, HoldsCountRealTime) {
    // With game time stopped, the holds still count: at 0.35 seconds neither is complete, at 0.45
    // Attack is, at 1.95 Charge is not yet, and at 2.05 it is. Releasing X then reports the whole
    // 2.05 seconds.
    Time().timeScale = 0;
    EXPECT_THAT(Play({Down(KeyCode::X), Down(KeyCode::A)}, 0.35f), ElementsAre("Attack started", "Charge started"));
    EXPECT_THAT(Play({}, 0.1f), ElementsAre("Attack performed"));
    EXPECT_THAT(Play({}, 1.5f), IsEmpty());
    EXPECT_THAT(Play({}, 0.1f), ElementsAre("Charge performed"));
    EXPECT_THAT(Play({Up(KeyCode::X)}), ElementsAre("Attack canceled"));
    EXPECT_NEAR(last.time - last.startTime, 2.05, 1e-3);
}

TEST_F(InputTest, ArrowsAndStickMakeOneValue) {
    // Left gives (-1, 0), which starts and performs; up makes it (-1, 1), which performs again.
    // The diagonal is not scaled down to length 1.
    EXPECT_THAT(Play({Down(KeyCode::LeftArrow), Down(KeyCode::UpArrow)}),
                ElementsAre("Move started", "Move performed", "Move performed"));
    EXPECT_EQ(last.value, Vec2(-1, 1));
    // Without up the value is (-1, 0); right then balances left, and a value of zero cancels Move.
    EXPECT_THAT(Play({Up(KeyCode::UpArrow), Down(KeyCode::RightArrow)}),
                ElementsAre("Move performed", "Move canceled"));

    auto& stick = NewObject("Stick").Add<Pad>("<Joystick>/stick");
    stick.SendValueToControl({0.25f, -0.25f});
    Play({});
    // Left and right are both still held and add up to zero, so the stick's value stands. Once
    // left is let go, the arrows give (1, 0) and take over from it.
    EXPECT_EQ(move.Value(), Vec2(0.25f, -0.25f));
    Play({Up(KeyCode::LeftArrow)});
    EXPECT_EQ(move.Value(), Vec2(1, 0));
}

TEST_F(InputTest, AKeyAndAnOnScreenButtonShareAControlAndHidingLetsGo) {
    auto& button = NewObject("Button").Add<Pad>("<Keyboard>/c");
    button.SendValueToControl(kPressed);
    // The button already holds the control, so the key's press starts nothing new and its release
    // does not cancel.
    EXPECT_THAT(Play({Down(KeyCode::C), Up(KeyCode::C)}), ElementsAre("Guard started", "Guard performed"));
    button.Owner().SetActive(false);
    // A hidden control is ignored; otherwise Guard would start once more after its cancel.
    button.SendValueToControl(kPressed);
    EXPECT_THAT(Play({}), ElementsAre("Guard canceled"));
}

TEST_F(InputTest, DisablingCancelsAndEnablingReportsOnlyTheHeldStick) {
    Play({Down(KeyCode::RightArrow), Down(KeyCode::X)});
    asset.Disable();
    // Disabling cancels what is under way, and the press of C that follows is not reported.
    EXPECT_THAT(Play({Down(KeyCode::C)}, 0.5f), ElementsAre("Move canceled", "Attack canceled"));
    asset.Enable();
    // Move is reported because the right arrow is still down. X was never let go, so its Down is
    // no new press, and the two releases have nothing to cancel.
    EXPECT_THAT(Play({Down(KeyCode::X), Up(KeyCode::X), Up(KeyCode::C)}),
                ElementsAre("Move started", "Move performed"));
}

TEST_F(InputTest, DisablingFromACallbackEndsWithTheCancelForEveryListener) {
    InputAction& guard = map.Action("Guard");
    const Subscription disabling = guard.started.Subscribe([&](const ActionContext&) { asset.Disable(); });
    // Subscribed after the handler that disables the asset, so it is called when the action is
    // already off. It still hears the start, and only then does the cancel follow; Guard is never
    // performed.
    Record(guard.started, "later listener");
    EXPECT_THAT(Play({Down(KeyCode::C)}), ElementsAre("Guard started", "later listener", "Guard canceled"));
    EXPECT_FALSE(map.IsEnabled());
}

TEST_F(InputTest, TypingDrivesNoActionButStillReleases) {
    Play({Down(KeyCode::X)});
    input.typing = true;
    // The press of C is swallowed, but X went down before the typing began, so its release must
    // still reach Attack or it would stay held.
    EXPECT_THAT(Play({Down(KeyCode::C), Up(KeyCode::X), Up(KeyCode::C)}), ElementsAre("Attack canceled"));
}

TEST_F(InputTest, LosingTheFocusReleasesEverythingOnce) {
    NewObject("Button").Add<Pad>("<Keyboard>/x").SendValueToControl(kPressed);
    Play({Down(KeyCode::LeftArrow), Down(KeyCode::UpArrow), PointerEvent{4, PointerPhase::Down, {1, 1}},
          PointerEvent{4, PointerPhase::Move, {7, 8}}, PointerEvent{kMousePointer, PointerPhase::Move}});

    std::vector<PointerEvent> pointers;
    // Subscribed only now, so the list holds nothing from before the focus was lost.
    const Subscription watching =
        input.pointer.Subscribe([&](const PointerEvent& event) { pointers.push_back(event); });
    // The loss of focus releases the arrows, the on-screen button and pointer 4, so the releases
    // that come after it must add nothing.
    EXPECT_THAT(Play({FocusEvent{false}, PointerEvent{4, PointerPhase::Up}, Up(KeyCode::LeftArrow)}),
                ElementsAre("Attack canceled", "Move canceled"));
    EXPECT_FALSE(input.IsDown(KeyCode::UpArrow));
    // The mouse only moved and was never down, so it gets no cancel. Pointer 4 is cancelled where
    // it was last seen, not where it went down.
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Cancel);
    EXPECT_EQ(pointers[0].position, Vec2(7, 8));
}

TEST_F(InputTest, AMalformedAssetIsRefused) {
    // Each pair spoils one spot of an otherwise valid asset: a hold time without a number, a
    // composite part of unknown name, and a binding to an action that does not exist.
    for (const auto& [sound, broken] : {std::pair("duration=2)", "duration=)"), std::pair("\"up\"", "\"upp\""),
                                        std::pair("\"action\": \"Guard\"", "\"action\": \"Gard\"")}) {
        std::string text = kAsset;
        text.replace(text.find(sound), std::string_view(sound).size(), broken);
        EXPECT_THROW(ActionAsset(Json::Parse(text, "test")), AssetError) << broken;
    }
}

}  // namespace
}  // namespace thornveil
