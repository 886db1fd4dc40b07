/*
 * Queues device events and on-screen values, then works them off in the engine's input phase. Each
 * dispatch raises `tick`, writes the fed values, and handles the events in order, writing newly
 * fed values after each one. Key and pointer state is updated before listeners hear of a change,
 * and is what lets unpaired releases be dropped.
 */
#include "engine/input/input.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

Input::Input() : dispatching_(Engine::Current().On(Phase::Input).Subscribe([this] { Dispatch(); })) {}

Input& Input::Current() {
    return RunState<Input>();
}

void Input::Push(DeviceEvent event) {
    waiting_.push_back(std::move(event));
}

void Input::Feed(ControlValue value) {
    fed_.push_back(std::move(value));
}

void Input::Dispatch() {
    tick.Raise();
    FlushFed();
    // An event that a listener pushes meanwhile joins the end and is handled in this same
    // dispatch.
    while (!waiting_.empty()) {
        const DeviceEvent event = std::move(waiting_.front());
        waiting_.pop_front();
        Guarded([&] { std::visit([this](const auto& kind) { Handle(kind); }, event); });
        FlushFed();
    }
}

void Input::FlushFed() {
    while (!fed_.empty()) {
        const ControlValue value = std::move(fed_.front());
        fed_.pop_front();
        controls.Write(value);
    }
}

void Input::Handle(KeyEvent event) {
    const bool wasDown = IsDown(event.key);
    if (!event.down && !wasDown) return;
    keys_[static_cast<std::size_t>(event.key)] = event.down;
    event.repeat = event.down && wasDown;

    // A release is written even while typing, or a key pressed before the text field took over
    // would stay down. Repeats are left out, so a key first pressed while typing does not start an
    // action when typing ends.
    if (!event.down || (!event.repeat && !typing)) {
        controls.Write({.path = ControlPath(event.key), .value = event.down ? kPressed : Vec2(0)});
    }
    key.Raise(event);
}

void Input::Handle(const PointerEvent& event) {
    const bool wasDown = pointersDown_.contains(event.id);
    switch (event.phase) {
        case PointerPhase::Down:
            // Its release got lost on the way.
            if (wasDown) Handle(PointerEvent{event.id, PointerPhase::Cancel, event.position});
            pointersDown_[event.id] = event.position;
            break;
        case PointerPhase::Move:
            if (!wasDown && event.id != kMousePointer) return;
            // Kept up to date so that losing the focus can cancel the pointer where it last was.
            if (wasDown) pointersDown_[event.id] = event.position;
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (!wasDown) return;
            pointersDown_.erase(event.id);
            break;
    }
    pointer.Raise(event);
}

void Input::Handle(FocusEvent event) {
    if (event.focused) return;
    // The controls go first and all at once, so that letting go of two arrows is no step in either direction.
    controls.ReleaseAll();
    for (int code = 0; code < kKeyCount; ++code) {
        Guarded([&] { Handle(KeyEvent{static_cast<KeyCode>(code), false}); });
    }
    // Walks a copy, because handling the cancel erases the pointer from the original.
    for (const auto& [id, position] : std::map(pointersDown_)) {
        Guarded([&] { Handle(PointerEvent{id, PointerPhase::Cancel, position}); });
    }
}

}  // namespace thornveil
