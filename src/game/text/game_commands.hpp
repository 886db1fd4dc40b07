#pragma once

namespace thornveil {

class CommandRegistry;

/// Registers the data classes, and the operations that scripts and the console may call.
void AddGameCommands(CommandRegistry& registry);

}  // namespace thornveil
