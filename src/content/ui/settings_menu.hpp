#pragma once

#include "game/hud/game_menu_seting.hpp"
#include "game/hud/main_canvas.hpp"

namespace thornveil {

/// Adds the on-screen controls, and the menu that edits them with the other settings. Screens that the menu should
/// cover go into the HUD first.
GameMenu_Seting& BuildSettingsMenu(Main_Canvas& hud);

}  // namespace thornveil
