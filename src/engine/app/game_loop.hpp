#pragma once

#include <string>

#include "engine/scene/engine.hpp"

namespace thornveil {

/// Opens a window and the speakers, and plays `engine` in real time until it is asked to quit. Returns the exit code.
/// Throws a `DisplayError` when there is nothing to show it on.
int RunInWindow(Engine& engine, const std::string& title);

}  // namespace thornveil
