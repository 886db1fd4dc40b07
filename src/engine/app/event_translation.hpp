#pragma once

#include <optional>

#include "engine/input/device_event.hpp"

union SDL_Event;

namespace thornveil {

/// What an SDL event means to the game, if anything. `windowPoints` is the window's size in the mouse's units;
/// positions come out in the pixels of `Screen`.
std::optional<DeviceEvent> TranslateEvent(const SDL_Event& event, Vec2 windowPoints);

/// Hands everything in SDL's queue to `Input`. Closing the window, SIGTERM and SIGINT ask the engine to quit.
void PumpEvents(Vec2 windowPoints);

}  // namespace thornveil
