#pragma once

#include <optional>

#include "game/text/command_registry.hpp"
#include "game/text/text_roles.hpp"

namespace thornveil {

/// Runs commands of the form Class.Method(DataClass.Data), New Class(DataClass.Data), Event_Dialogue(text),
/// Find(name), Print(text) and Sleep(seconds). One that is malformed or unknown is logged and yields nothing; what the
/// operation itself throws reaches the caller.
class ExtensionProgram {
public:
    Ref<IFixedTime> interfaceData;  ///< Whose clock "Sleep" counts; game time when there is none.

    /// The console's.
    static ExtensionProgram& extension() { return RunState<ExtensionProgram>(); }

    /// The name before the parentheses and the value in them.
    static std::optional<std::pair<std::string, std::string>> StringExtract(const std::string& str);

    /// `main` is what an instance method runs on.
    CommandValue ExecuteMethod(const CommandValue& main, const std::string& str) const;
    CommandValue ExecuteMethod(const CommandValue& main, std::string name, const std::string& value) const;

private:
    std::optional<CommandValue> RunBuiltIn(const std::string& name, const std::string& value) const;
    CommandValue Sleep(const std::string& value) const;
};

}  // namespace thornveil
