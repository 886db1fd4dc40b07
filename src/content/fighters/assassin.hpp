#pragma once

namespace thornveil {

/// Registers "Opponents/Assassin", and "Dart", which he throws.
void AddAssassinTemplates();

}  // namespace thornveil
