#include "content/scenes/game_scene.hpp"

namespace thornveil {

void BuildGameScene() {}

}  // namespace thornveil
