#pragma once

#include "game/modes/ui_training.hpp"

namespace thornveil {

/// Adds the choice screen, the countdown and the result panel to the HUD, and gives the ground its board of moves.
UI_Training& BuildTrainingScreen(Main_Canvas& hud, TrainingGround& ground);

}  // namespace thornveil
