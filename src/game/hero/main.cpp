/*
 * Loads the save and registers the hero's hub on waking, and resets pause and time speed on
 * destruction.
 */
#include "game/hero/main.hpp"

#include "game/data/save_file.hpp"

namespace thornveil {

void Main::Awake() {
    gameData() = Extend_A::GetGameData();
    Engine::Current().targetFrameRate = 60;
    _main() = RefTo(*this);
    SetRoutineHost(*this);
}

void Main::OnDestroy() {
    isPause() = false;
    InitializationTimeSpeed();
}

}  // namespace thornveil
