#pragma once

#include "engine/scene/engine.hpp"

namespace thornveil {

/// Gives the engine every scene and template of the game. Call it once, before loading the first scene.
void RegisterContent(Engine& engine);
/// Starts reading what the title shows on other threads, while the window opens. Call it after `RegisterContent`.
void ReadAheadForTheTitle();

}  // namespace thornveil
