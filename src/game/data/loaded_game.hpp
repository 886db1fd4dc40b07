#pragma once

#include "engine/scene/engine.hpp"
#include "game/data/game_data.hpp"

namespace thornveil {

/// The progress and settings in memory. `Main` inherits it, and fills it from the save file when it wakes.
struct LoadedGame {
    static GameData& gameData() { return RunState<GameData>(); }
    static SetingData& setingData() { return gameData().setingData; }
};

}  // namespace thornveil
