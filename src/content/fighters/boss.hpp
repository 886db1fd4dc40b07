#pragma once

namespace thornveil {

/// Registers "Opponents/Warden" and his afterimage.
void AddBossTemplate();

}  // namespace thornveil
