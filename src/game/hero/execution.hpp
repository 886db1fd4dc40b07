#pragma once

#include <string>

#include "game/combat/combat_module.hpp"
#include "game/hero/key.hpp"

namespace thornveil {

/// `C` comes out of a guard, `D` out of a blow.
enum class ExecutionType { C, D };

/// One finisher. Time slows, and if the player presses its key in time, the hero and his victim play their two clips
/// in step. Its end is the only place that raises a fighter's `Event_Death`.
class Execution {
public:
    static constexpr int StartKye = 777;  ///< The clip event of the strike.

    Key key = Key::X;
    ExecutionType type = ExecutionType::D;
    std::string clip_Executor;
    std::string clip_ExecutedPerson;  ///< Every opponent's model has a clip of this name.
    float selectionTime = 0;          ///< Game seconds in which the key counts.

    /// Offers the finisher, unless the executor is in one already.
    Execution& Initialization(CombatModule& executor, CombatModule& victim, bool player);

private:
    Routine Offer();
    Routine Finish(bool hadControl);
    Routine ReturnToStance();
    Routine Strike();
    Routine WindUp();
    Routine TakePlaces();

    Ref<CombatModule> _Executor;
    Ref<CombatModule> _ExecutedPerson;
};

}  // namespace thornveil
