#pragma once

namespace thornveil {

/// What every scene with a fight in it has: the camp, its floor and walls, the moonlight, the camera rig and the hero.
void BuildStage();

}  // namespace thornveil
