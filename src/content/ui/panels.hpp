#pragma once

#include "game/hud/main_canvas.hpp"
#include "game/hud/ui_skill_window.hpp"

namespace thornveil {

/// Adds the time-speed button and, all hidden, the narration box, the tutorial panel, the prompt box and the input
/// dialog. They lie over what the HUD already holds.
void BuildPanels(Main_Canvas& hud);

/// Adds the hidden window that lists the hero's arts. Activate its object to show it; it closes itself.
UI_SkillWindow& BuildSkillWindow(Main_Canvas& hud);

}  // namespace thornveil
