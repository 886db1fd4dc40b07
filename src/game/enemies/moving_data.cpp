/*
 * Starts or clears the dash cooldown; an interval of 5 gives 4 to 6 seconds.
 */
#include "game/enemies/moving_data.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil::ZavAI {

void MovingData::canDash(bool value) {
    constexpr float kSpread = 0.2f;
    dashTime = value ? 0 : Interval_Dash * Rng().Range(1 - kSpread, 1 + kSpread);
}

}  // namespace thornveil::ZavAI
