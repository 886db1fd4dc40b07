#pragma once

namespace thornveil {

/// Registers "Opponents/Traitor".
void AddTraitorTemplate();

}  // namespace thornveil
