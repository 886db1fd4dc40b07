#pragma once

namespace thornveil {

/// The training ground in the camp, with the hero, the camera and the interface.
void BuildGameScene();

}  // namespace thornveil
