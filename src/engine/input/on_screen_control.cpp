/*
 * Feeds one control path under the component's instance id, and sends zero on disabling, which
 * lets go.
 */
#include "engine/input/on_screen_control.hpp"

#include "engine/input/input.hpp"

namespace thornveil {

void OnScreenControl::OnDisable() {
    Input::Current().Feed({.path = controlPath_, .source = InstanceId()});
}

void OnScreenControl::SendValueToControl(Vec2 value) {
    if (IsLive()) Input::Current().Feed({controlPath_, InstanceId(), value});
}

}  // namespace thornveil
