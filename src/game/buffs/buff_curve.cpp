/*
 * Looks up a buff's value for a level in the global settings and writes it as text.
 */
#include "game/buffs/buff_curve.hpp"

#include <cmath>

#include "game/data/global_variables.hpp"

namespace thornveil {

float BuffCurve::At(int level) const {
    return GlobalVariables::GetVariables().buffValue[key].Evaluate(static_cast<float>(level));
}

std::string BuffCurve::FinePercent(int level) const {
    // Rounds in tenths of a percent: 0.0337 becomes 33.7, then 34, and is written 3.4.
    return fmt::format("{:g}", std::nearbyint(At(level) * 1000) / 10);
}

std::string BuffCurve::Decimal(int level) const {
    return fmt::format("{:g}", At(level));
}

}  // namespace thornveil
