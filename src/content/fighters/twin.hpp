#pragma once

namespace thornveil {

/// Registers "Opponents/Twin". Two of them fight once they are given to a `ZavAI::GeminiRoot`.
void AddTwinTemplate();

}  // namespace thornveil
