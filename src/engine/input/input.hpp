#pragma once

#include <bitset>
#include <deque>
#include <map>

#include "engine/input/controls.hpp"
#include "engine/input/device_event.hpp"

namespace thornveil {

/// Where the window and the test tools hand in what the player does. Events wait for the next frame's input phase and
/// are then raised in the order they came, so a press and a release within one frame both count.
///
/// Listeners can rely on pairs: no release comes without its press, and losing the focus releases every key and
/// cancels every pointer.
class Input {
public:
    Input();
    static Input& Current();

    void Push(DeviceEvent event);
    /// What an on-screen control sends. Sent during the input phase, it arrives in that same phase.
    void Feed(ControlValue value);

    bool IsDown(KeyCode key) const { return keys_[static_cast<std::size_t>(key)]; }

    /// While a text field has the keyboard, key presses drive no action.
    bool typing = false;

    Event<const KeyEvent&> key;
    Event<const PointerEvent&> pointer;
    Event<const TextEvent&> text;
    Event<const WheelEvent&> wheel;

    // For the actions.
    Controls controls;
    /// Each frame, ahead of its events.
    Event<> tick;

private:
    void Dispatch();
    void FlushFed();
    void Handle(KeyEvent event);
    void Handle(const PointerEvent& event);
    void Handle(const TextEvent& event) const { text.Raise(event); }
    void Handle(const WheelEvent& event) const { wheel.Raise(event); }
    void Handle(FocusEvent event);

    std::deque<DeviceEvent> waiting_;
    std::deque<ControlValue> fed_;
    std::bitset<kKeyCount> keys_;
    std::map<PointerId, Vec2> pointersDown_;
    Subscription dispatching_;
};

}  // namespace thornveil
