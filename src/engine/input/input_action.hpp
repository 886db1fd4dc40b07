#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace thornveil {

enum class ActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What an action's callbacks are told.
struct ActionContext {
    ActionPhase phase = ActionPhase::Waiting;
    Vec2 value{0};         ///< A button is (1, 0) while it is down.
    double startTime = 0;  ///< When the action started, in real seconds.
    double time = 0;
};

/// One control path of an action.
struct Binding {
    std::string path;
    /// For a part of a 2D composite: which composite of the action, and what the part adds to it while it is down.
    int composite = -1;
    Vec2 direction{0};
};

/// Something that the player can do, whatever it is done with. It is `started` when its controls leave rest and
/// `canceled` when they are back. It is `performed` at once and on every change of value; or, with a hold, once
/// when it has been held that long.
class InputAction {
public:
    struct Definition {
        std::string name;
        std::vector<Binding> bindings;
        std::optional<float> holdSeconds;  ///< Real time.
        /// Whether enabling it reports controls that are already held. Without it, a fresh press is needed.
        bool initialStateCheck = false;
    };

    /// It starts disabled.
    explicit InputAction(Definition definition);

    const std::string& Name() const { return definition_.name; }
    const std::vector<Binding>& Bindings() const { return definition_.bindings; }

    bool IsEnabled() const { return phase_ != ActionPhase::Disabled; }
    void Enable();
    /// Cancels what is held. From inside one of its own callbacks, `canceled` follows once that event's handlers
    /// have all run.
    void Disable();

    bool IsHeld() const { return phase_ == ActionPhase::Started || phase_ == ActionPhase::Performed; }
    /// Zero unless it is held.
    Vec2 Value() const { return value_; }

    Event<const ActionContext&> started;
    Event<const ActionContext&> performed;
    Event<const ActionContext&> canceled;

private:
    Vec2 ReadControls() const;
    void FollowControls();
    void CheckHold(float seconds);
    void Perform();
    void Cancel(ActionPhase next);
    void Announce(ActionPhase phase);

    Definition definition_;
    ActionPhase phase_ = ActionPhase::Disabled;
    Vec2 value_{0};
    double startTime_ = 0;
    std::deque<ActionContext> announcements_;
    Subscription watching_;
    Subscription ticking_;
};

}  // namespace thornveil
