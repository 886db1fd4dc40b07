#include "content/scenes/game_scene.hpp"

#include "content/scenes/stage.hpp"
#include "game/hud/main_canvas.hpp"

namespace thornveil {

void BuildGameScene() {
    BuildStage();
    NewObject("Main Canvas").Add<Main_Canvas>();
}

}  // namespace thornveil
