#pragma once

#include "engine/scene/object.hpp"

namespace thornveil {

/// Builds the joystick and the four buttons into the HUD's panel for them, and returns them in the order they are
/// saved. The settings menu puts them in their places.
std::vector<Ref<Object>> BuildControls(Object& panel);

}  // namespace thornveil
