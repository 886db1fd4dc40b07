/*
 * Turns one line of text into a call. StringExtract splits it at the parentheses, built-in
 * operations get the first look at the name, and the rest is resolved through the registry: class
 * first, then the converted argument, then the constructor or method whose parameter class
 * matches. Malformed and unknown input is logged and gives an empty value, whereas an exception
 * from a parser or an operation passes through. A null optional inside means that a step failed or
 * did not apply.
 */
#include "game/text/extension_program.hpp"

#include "engine/scene/object.hpp"
#include "game/data/script_text.hpp"
#include "game/text/parsing.hpp"

namespace thornveil {

namespace {

constexpr std::string_view kConstruct = "New ";

/// A command's argument; both members are empty when it has none.
struct Argument {
    std::string className;
    CommandValue value;
};

// "Canvas/Panel/Title" finds Canvas in the scene, then steps to a child by name each time; the
// first missing step ends the walk with an empty value.
CommandValue FindByPath(const std::string& path) {
    const std::vector<std::string> names = Split(path, "/");
    Object* object = FindObject(names[0]);
    for (std::size_t i = 1; object && i < names.size(); ++i) object = object->FindChild(names[i]);
    return object ? CommandValue{Ref<Object>(*object), object->name} : CommandValue();
}

const CommandClass* FindClass(const std::string& name) {
    const CommandClass* found = CommandRegistry::Current().Find(name);
    if (!found) Log::Exception("未找到类: {}", name);
    return found;
}

std::optional<Argument> Convert(const CommandClass* dataClass, const std::string& data) {
    if (!dataClass) {
        Log::Exception("数据类为空:'{0}'", "");
        return std::nullopt;
    }
    const std::string name = dataClass->ShortName();
    // The class's own parser comes first. Without one, a method of Extend_C named after the class
    // does the work: String goes to StringToString. Extend_C must therefore be registered.
    if (dataClass->Parse) return Argument{name, dataClass->Parse(data)};
    if (const auto* convert = FindClass("Extend_C")->FindMethod("StringTo" + name, "String")) {
        return Argument{name, (*convert)({}, {data, data})};
    }
    Log::Exception("无法将数据转'{}'化为:'{}'类型", data, name);
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<std::string, std::string>> ExtensionProgram::StringExtract(const std::string& str) {
    const std::vector<std::string> parts = Split(str, "()");
    // "Main.AddATK(Int32.5)" gives "Main.AddATK" and "Int32.5"; parts after the second are
    // ignored.
    if (parts.size() >= 2) return std::pair(parts[0], parts[1]);
    Log::Exception("格式错误{},正确格式为:类名.方法名(数据类名.数据)", str);
    return std::nullopt;
}

CommandValue ExtensionProgram::ExecuteMethod(const CommandValue& main, const std::string& str) const {
    const auto command = StringExtract(str);
    return command ? ExecuteMethod(main, command->first, command->second) : CommandValue();
}

CommandValue ExtensionProgram::ExecuteMethod(const CommandValue& main, std::string name,
                                             const std::string& value) const {
    const bool constructs = name.starts_with(kConstruct);
    if (constructs) name = Without(name, kConstruct);
    // Runs before the dots are checked, because built-ins take free text: "Print(a.b.c)" is valid.
    if (auto result = RunBuiltIn(name, value)) return *std::move(result);

    const std::vector<std::string> call = Split(name, ".");
    const std::vector<std::string> data = Split(value, ".");
    if ((!constructs && call.size() != 2) || (!value.empty() && data.size() != 2)) {
        Log::Exception("请检查输入是否正确 Class.Method: '{}' & Class.Data: '{}'", name, value);
        return {};
    }
    const CommandClass* type = FindClass(call[0]);
    if (!type) return {};
    // Convert's null stops the command. An empty value gives an empty class name instead, the key
    // of members without a parameter.
    const std::optional<Argument> argument = value.empty() ? Argument() : Convert(FindClass(data[0]), data[1]);
    if (!argument) return {};

    if (constructs) {
        const auto constructor = type->constructors.find(argument->className);
        if (constructor != type->constructors.end()) return constructor->second(argument->value);
    } else if (const auto* method = type->FindMethod(call[1], argument->className)) {
        return (*method)(value.empty() ? CommandValue() : main, argument->value);
    }
    Log::Exception("未找方法: {}", name);
    return {};
}

std::optional<CommandValue> ExtensionProgram::RunBuiltIn(const std::string& name, const std::string& value) const {
    if (name == "Find") return FindByPath(value);
    if (name == "Sleep") return Sleep(value);
    if (name == "Event_Dialogue") {
        Extend_A::Event_Dialogue().Raise(value);
    } else if (name == "Print") {
        Log::Info("{}", value);
    } else {
        // Null sends the caller on to the registry; an empty CommandValue, as from a failed Find,
        // counts as handled.
        return std::nullopt;
    }
    return CommandValue();
}

CommandValue ExtensionProgram::Sleep(const std::string& value) const {
    const auto seconds = ParseNumber<float>(value);
    if (!seconds) {
        Log::Exception("Sleep takes a number of seconds, not '{}'", value);
        return {};
    }
    // Only builds the wait; whoever receives the value has to run it.
    const bool inRealTime = interfaceData && interfaceData->fixedTime();
    return {inRealTime ? RealSeconds(*seconds) : Seconds(*seconds), fmt::format("a wait of {} s", *seconds)};
}

}  // namespace thornveil
