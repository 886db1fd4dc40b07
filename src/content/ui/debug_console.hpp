#pragma once

#include "game/hud/main_canvas.hpp"
#include "game/text/console.hpp"

namespace thornveil {

/// Builds the hidden console, with the HUD's debug field. It has a canvas of its own, so that it is already listening
/// while the HUD is still hidden.
Console& BuildDebugConsole(Main_Canvas& hud);

}  // namespace thornveil
