#pragma once

#include "game/hud/main_canvas.hpp"

namespace thornveil {

/// Builds "Main Canvas" with the bars and the on-screen controls, and the world's "SceneCanvas".
/// Screens that are added to it afterwards lie over those.
Main_Canvas& BuildHud();

/// Registers "UI/UI_Endurance".
void AddEnduranceBarTemplate();

}  // namespace thornveil
