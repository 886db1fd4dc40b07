#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/engine.hpp"

namespace thornveil {

/// What a command takes or gives. A scene object is held as a `Ref<Object>`, and a routine that has not been started
/// as a `std::shared_ptr<Routine>`.
struct CommandValue {
    std::any data;     ///< Empty for nothing.
    std::string text;  ///< How the console shows it.

    explicit operator bool() const { return data.has_value(); }
    /// Null when it holds something else.
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&data);
    }
};

/// What commands may do with one class.
struct CommandClass {
    using Method = std::function<CommandValue(const CommandValue& self, const CommandValue& argument)>;

    std::string fullName;
    /// By name and by the short name of the parameter's class, which is empty when there is no parameter.
    std::map<std::pair<std::string, std::string>, Method> methods;
    /// By the parameter's class, in the same way.
    std::map<std::string, std::function<CommandValue(const CommandValue& argument)>> constructors;
    /// Empty when no text can be read as this class. Throws when the given one cannot.
    std::function<CommandValue(const std::string&)> Parse;

    std::string ShortName() const { return fullName.substr(fullName.rfind(':') + 1); }
    const Method* FindMethod(const std::string& name, const std::string& parameter) const;
};

/// Everything that a command can reach. Nothing else of the program has a name at run time.
class CommandRegistry {
public:
    /// Starts with the data classes and the game's own operations.
    CommandRegistry();
    static CommandRegistry& Current() { return RunState<CommandRegistry>(); }

    CommandClass& Add(std::string fullName) { return classes_.emplace_back(std::move(fullName)); }
    /// By full name, or else the first with that short name. Logs an error and yields null when there is none.
    const CommandClass* Find(std::string_view name) const;

private:
    std::deque<CommandClass> classes_;
};

}  // namespace thornveil
