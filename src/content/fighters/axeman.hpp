#pragma once

namespace thornveil {

/// Registers "Opponents/Axeman".
void AddAxemanTemplate();

}  // namespace thornveil
