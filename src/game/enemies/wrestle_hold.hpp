#pragma once

#include <string>

#include "game/combat/hit_type.hpp"

namespace thornveil::ZavAI {

/// How the blades lock when one particular attack is guarded.
struct WrestleHold {
    std::string state;        ///< The opponent's wrestle state.
    int level = 1;            ///< The hero's pose: 1 high, 2 middle, 3 low.
    float distance = 1.5f;    ///< Between the two fighters.
    float extraForce = 0;     ///< Added to the opening cost, as a multiple of the opponent's ATK.
    std::string resumeState;  ///< The attack that goes on unless the hero wins; none when empty.
    float resumeAt = 0;       ///< Its normalised time.
};

/// What one kind of opponent does in all of its wrestles.
struct WrestleManner {
    /// Set: the attack sequence ends, the AI is off meanwhile and restarts afterwards, at once if the hero lost.
    /// Clear: the sequence goes on, and can wait on `inWrestle`.
    bool resetsAI = false;
    bool forcesPose = true;                   ///< The fade into the hold overrides one that is under way.
    bool countsGameTime = false;              ///< After the opening phase; otherwise real time.
    HitType overpowerEffect = HitType::格挡;  ///< With `resetsAI`: what shows when the hero loses.
};

}  // namespace thornveil::ZavAI
