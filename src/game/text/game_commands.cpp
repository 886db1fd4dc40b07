/*
 * Fills the registry with the classes and operations that text may name. Small adapters wrap
 * ordinary functions and member functions into the registry's common signature, unpacking the
 * argument and packing the result with its display text. The map key of each method states its
 * parameter class, and the adapter relies on it, because the key decides which conversion ran
 * before.
 */
#include "game/text/game_commands.hpp"

#include "game/data/script_text.hpp"
#include "game/hero/main.hpp"
#include "game/text/calendar_and_place.hpp"
#include "game/text/command_registry.hpp"
#include "game/text/parsing.hpp"

namespace thornveil {

namespace {

// As finds a value only under its exact type, so an int stored here cannot be read back as a
// float.
template <class T>
CommandValue Plain(T value) {
    return {value, fmt::format("{}", value)};
}

template <class Number>
CommandValue ReadNumber(const std::string& text) {
    if (const auto number = ParseNumber<Number>(text)) return Plain(*number);
    // Throwing keeps a bad number from reaching an operation; an empty value would be dereferenced
    // in TakingInteger.
    throw Fault(fmt::format("'{}' is not a number of that class", text));
}

CommandValue ReadBoolean(const std::string& text) {
    if (text == "true" || text == "True") return Plain(true);
    if (text == "false" || text == "False") return Plain(false);
    throw Fault(fmt::format("'{}' is neither true nor false", text));
}

/// A scene object stands for the components on it.
template <class T>
T& Instance(const CommandValue& self) {
    const auto* object = self.As<Ref<Object>>();
    // Covers an empty value, a dead reference and an object without the component; each ends in
    // the exception below.
    if (T* component = object && *object ? (*object)->Get<T>() : nullptr) return *component;
    throw Fault("This method needs an object of its class to run on");
}

template <class T>
CommandClass::Method TakingInteger(void (T::*method)(int)) {
    // Must be registered under "Int32", whose parser yields an int; with another type As would
    // give null here.
    return [method](const CommandValue& self, const CommandValue& argument) {
        (Instance<T>(self).*method)(*argument.As<int>());
        return CommandValue();
    };
}

CommandClass::Method TakingText(std::string (*function)(std::string)) {
    return [function](const CommandValue& /*self*/, const CommandValue& argument) {
        return Plain(function(*argument.As<std::string>()));
    };
}

template <class Result>
CommandClass::Method TakingNothing(Result (*function)()) {
    return [function](const CommandValue& /*self*/, const CommandValue& /*argument*/) {
        if constexpr (std::is_void_v<Result>) {
            function();
            return CommandValue();
        } else {
            return Plain(function());
        }
    };
}

CommandValue NewLine(const CommandValue& argument) {
    // Serves both constructors: the one without a parameter passes an empty argument and makes an
    // empty line.
    const Text_str line{argument ? *argument.As<std::string>() : ""};
    return {line, line.text};
}

}  // namespace

void AddGameCommands(CommandRegistry& registry) {
    registry.Add("Int32").Parse = ReadNumber<int>;
    registry.Add("Single").Parse = ReadNumber<float>;
    registry.Add("Boolean").Parse = ReadBoolean;
    // Has no parser, so its data goes through Extend_C's StringToString, registered below.
    registry.Add("String");
    registry.Add("thornveil::Text_str").constructors = {{"", NewLine}, {"String", NewLine}};

    registry.Add("thornveil::Extend_C").methods = {
        {{"StringToString", "String"}, TakingText(Extend_C::StringToString)},
        {{"PlayerName", ""}, TakingNothing(Extend_C::PlayerName)},
    };
    registry.Add("thornveil::Main").methods = {
        {{"AddATK", "Int32"}, TakingInteger(&Main::AddATK)},
        {{"AddDEF", "Int32"}, TakingInteger(&Main::AddDEF)},
        {{"AddMaxHP", "Int32"}, TakingInteger(&Main::AddMaxHP)},
        {{"InitializationTimeSpeed", ""}, TakingNothing(Main::InitializationTimeSpeed)},
    };
    registry.Add("thornveil::CalendarAndPlace").methods = {
        {{"NewDay", ""}, TakingNothing(CalendarAndPlace::NewDay)},
        {{"SetPlace", "String"}, TakingText(CalendarAndPlace::SetPlace)},
        {{"ToChineseFormatStr", ""}, TakingNothing(CalendarAndPlace::ToChineseFormatStr)},
    };
}

}  // namespace thornveil
