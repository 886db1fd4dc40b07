#pragma once

namespace thornveil {

/// Registers "Opponents/Shieldbearer".
void AddShieldbearerTemplate();

}  // namespace thornveil
