#pragma once

namespace thornveil {

/// The privacy statement, and the stage behind it that leads to the game scene.
void BuildStartScene();

}  // namespace thornveil
