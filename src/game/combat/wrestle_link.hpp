#pragma once

#include <functional>
#include <memory>

#include "engine/core/event.hpp"
#include "engine/routine/routine.hpp"

namespace thornveil {

class CombatModule;

/// Where the two sides of one wrestle meet. The defender makes it; the attacker's routine drives it.
class WrestleLink {
public:
    enum class EndCode {
        StarterCancel,  ///< The starter let go.
        StarterWin,     ///< The attacker ran out of endurance.
        StarterLose,    ///< The starter ran out of endurance, or was interrupted.
        MaxTime,
    };

    static constexpr float Wait = 0.4f;  ///< Real seconds at the start in which nobody pays.

    explicit WrestleLink(CombatModule& defender);

    float maxWrestleTime = 2;  ///< Real seconds.
    float firstForce = 0;      ///< The opening cost that both sides pay.
    bool first = true;         ///< The opening cost is still to be paid.
    Ref<CombatModule> starter;

    Event<float> Update;  ///< Every tick, with its real seconds.
    Event<float> Expend;  ///< With what the starter must pay.
    Event<EndCode> End;   ///< Subscribe only: `Finish` raises it.

    bool progress = false;     ///< Set by the starter, and cleared by `Finish`.
    float updateInterval = 0;  ///< Game seconds to the next payment.
    float time = 0;            ///< Real seconds since it began.

    /// Ends the wrestle. It ends once, and the first code stands, even when one payment empties both gauges.
    void Finish(EndCode code);
    bool HasEnded() const { return ended_; }
    /// Drops every handler.
    void Dispose();

private:
    bool ended_ = false;
};

/// An attacker's answer when its heavy blow has been guarded.
struct WrestleOffer {
    int level = 0;  ///< The defender's pose: 1 high, 2 middle, 3 low. 0 declines.
    std::function<Routine(std::shared_ptr<WrestleLink>)> routine;
};

}  // namespace thornveil
