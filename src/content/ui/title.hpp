#pragma once

#include "engine/scene/object.hpp"

namespace thornveil {

/// The game's name over the camp, and the gate whose start button shows `mainUI`.
void BuildTitle(Object& mainUI);

}  // namespace thornveil
