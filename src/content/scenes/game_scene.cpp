#include "content/scenes/game_scene.hpp"

#include "content/camp/camp.hpp"

namespace thornveil {

void BuildGameScene() {
    BuildCamp();
}

}  // namespace thornveil
