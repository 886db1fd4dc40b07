/*
 * Looks up classes and their methods by name for text commands; a new registry fills itself
 * through AddGameCommands.
 */
#include "game/text/command_registry.hpp"

#include <algorithm>

#include "game/text/game_commands.hpp"

namespace thornveil {

const CommandClass::Method* CommandClass::FindMethod(const std::string& name, const std::string& parameter) const {
    const auto found = methods.find({name, parameter});
    return found == methods.end() ? nullptr : &found->second;
}

CommandRegistry::CommandRegistry() {
    AddGameCommands(*this);
}

const CommandClass* CommandRegistry::Find(std::string_view name) const {
    // Full names win over short ones: "Main" matches no full name here, then finds thornveil::Main
    // by the part after the last colon.
    auto found = std::ranges::find(classes_, name, &CommandClass::fullName);
    if (found == classes_.end()) found = std::ranges::find(classes_, name, &CommandClass::ShortName);
    if (found != classes_.end()) return &*found;
    Log::Error("No class is registered as '{}'", name);
    return nullptr;
}

}  // namespace thornveil
