#pragma once

namespace thornveil {

/// The templates that the "effects" table of the global settings names.
void AddBuffEffects();
/// Loads what they draw, so that none of it holds up a fight at its first use.
void LoadBuffEffects();

}  // namespace thornveil
