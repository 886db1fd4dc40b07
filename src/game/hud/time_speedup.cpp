/*
 * Switches the time scale between 1 and 3 and turns the icon while it is raised.
 */
#include "game/hud/time_speedup.hpp"

#include "game/data/time_scale_service.hpp"
#include "game/hero/hud.hpp"

namespace thornveil {

namespace {

constexpr float kFastScale = 3;
constexpr float kDegreesPerSecond = 90;

}  // namespace

void TimeSpeedup::SpeedUP(bool v) {
    z = v;
    TimeScaleService::timeScale(v ? kFastScale : 1);
    if (!v) tran->SetLocalRotation(kNoRotation);
}

void TimeSpeedup::PressDown() {
    SpeedUP(!z);
    Hud::PlayUiTight();
}

void TimeSpeedup::Update() {
    if (!z) return;
    // Unscaled time holds the tumble at 90 degrees a real second; scaled time would make it 270.
    const Quat turn = FromEuler({kDegreesPerSecond * Time().UnscaledDeltaTime(), 0, 0});
    tran->SetLocalRotation(glm::normalize(tran->LocalRotation() * turn));
}

}  // namespace thornveil
