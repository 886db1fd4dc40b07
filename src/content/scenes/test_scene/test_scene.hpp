#pragma once

namespace thornveil {

/// The scene that the debug switch "TestScene" leads to. It shows everything that the game itself never starts.
void BuildTestScene();

}  // namespace thornveil
