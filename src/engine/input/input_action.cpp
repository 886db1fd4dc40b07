/*
 * Follows the controls bound to an action and turns their changes into `started`, `performed` and
 * `canceled`. A change on a bound path leads to `FollowControls`, which compares the new value
 * with the last one and moves the phase on. Actions with a hold are performed from the input tick
 * instead. Phase and value are set before `Announce` queues the callback, so handlers can query or
 * disable the action.
 */
#include "engine/input/input_action.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

InputAction::InputAction(Definition definition) : definition_(std::move(definition)) {
    Input& input = Input::Current();
    watching_ = input.controls.changed.Subscribe([this](const std::string& path) {
        if (IsEnabled() && std::ranges::find(Bindings(), path, &Binding::path) != Bindings().end()) FollowControls();
    });
    if (definition_.holdSeconds)
        ticking_ = input.tick.Subscribe([this, seconds = *definition_.holdSeconds] { CheckHold(seconds); });
}

void InputAction::Enable() {
    if (IsEnabled()) return;
    phase_ = ActionPhase::Waiting;
    if (definition_.initialStateCheck) FollowControls();
}

void InputAction::Disable() {
    if (IsHeld()) return Cancel(ActionPhase::Disabled);
    phase_ = ActionPhase::Disabled;
}

Vec2 InputAction::ReadControls() const {
    const Controls& controls = Input::Current().controls;
    // Adds up the directions of the parts that are down: up and right give (1, 1), while left and
    // right together give zero, which counts as a release.
    const auto compositeValue = [&](int composite) {
        Vec2 sum{0};
        for (const Binding& part : Bindings()) {
            if (part.composite == composite && controls.Read(part.path) != Vec2(0)) sum += part.direction;
        }
        return sum;
    };

    Vec2 strongest{0};
    for (const Binding& binding : Bindings()) {
        const Vec2 value = binding.composite < 0 ? controls.Read(binding.path) : compositeValue(binding.composite);
        // At equal length the earlier binding wins.
        if (glm::length(value) > glm::length(strongest)) strongest = value;
    }
    return strongest;
}

void InputAction::FollowControls() {
    const Vec2 value = ReadControls();
    if (value == value_) return;
    if (value == Vec2(0)) return Cancel(ActionPhase::Waiting);

    value_ = value;
    // Further changes while held keep the start time, so moving a stick does not restart its hold.
    if (!IsHeld()) {
        phase_ = ActionPhase::Started;
        startTime_ = Time().RealNow();
        Announce(ActionPhase::Started);
    }
    // Asked again because a `started` handler may have disabled the action.
    if (IsHeld() && !definition_.holdSeconds) Perform();
}

void InputAction::CheckHold(float seconds) {
    // The phase leaves `Started` on performing, so one hold performs once.
    if (phase_ == ActionPhase::Started && Time().RealNow() - startTime_ >= seconds) Perform();
}

void InputAction::Perform() {
    phase_ = ActionPhase::Performed;
    Announce(ActionPhase::Performed);
}

void InputAction::Cancel(ActionPhase next) {
    phase_ = next;
    value_ = {};
    Announce(ActionPhase::Canceled);
}

void InputAction::Announce(ActionPhase phase) {
    // What a handler sets off waits its turn, or a later handler would hear of the release before the press.
    announcements_.push_back({phase, value_, startTime_, Time().RealNow()});
    // More than one entry means that a loop further up the stack is already announcing, and it
    // will reach this one. That is why an entry is popped only after its handlers have run.
    if (announcements_.size() > 1) return;

    for (; !announcements_.empty(); announcements_.pop_front()) {
        const ActionContext context = announcements_.front();
        const auto& event = context.phase == ActionPhase::Started     ? started
                            : context.phase == ActionPhase::Performed ? performed
                                                                      : canceled;
        Guarded([&] { event.Raise(context); });
    }
}

}  // namespace thornveil
