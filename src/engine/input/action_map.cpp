/*
 * Turns the JSON of one action map into live actions and switches them as a group. The rows of
 * actions become definitions first, then the binding rows are added to them by action name, and
 * only the finished definitions are made into actions. Malformed rows are reported through the
 * JSON value at fault.
 */
#include "engine/input/action_map.hpp"

#include <charconv>
#include <map>

#include "engine/core/json.hpp"

namespace thornveil {

namespace {

/// Reads "", "Hold" or "Hold(duration=2)".
std::optional<float> ReadHold(const Json& action) {
    constexpr std::string_view kTimed = "Hold(duration=";
    const auto text = action.Get<std::string>("interactions", "");
    if (text.empty()) return std::nullopt;
    if (text == "Hold") return ActionMap::kDefaultHoldSeconds;

    float seconds = 0;
    if (text.starts_with(kTimed)) {
        const auto [rest, error] = std::from_chars(text.data() + kTimed.size(), text.data() + text.size(), seconds);
        // Parsing stops at the first character that is no part of the number, and exactly the
        // closing bracket must be left: "Hold(duration=2)" gives 2, while "Hold(duration=2s)"
        // leaves "s)" and fails.
        if (error == std::errc() && std::string_view(rest) == ")") return seconds;
    }
    action["interactions"].Fail("expected Hold or Hold(duration=seconds)");
}

Vec2 ReadDirection(const Json& name) {
    const std::map<std::string, Vec2> directions{
        {"up", {0, 1}}, {"down", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    const auto found = directions.find(name.As<std::string>());
    if (found == directions.end()) name.Fail("expected up, down, left or right");
    return found->second;
}

/// A composite's row is followed by the rows of its parts.
void ReadBindings(const Json& rows, std::vector<InputAction::Definition>& actions) {
    // Numbers the composites over the whole map, so those of two different actions get 0 and 1.
    // Actions only compare the numbers for equality; -1 marks a plain binding.
    int composite = -1;
    for (const Json& row : rows.Items()) {
        const auto action = std::ranges::find(actions, row["action"].As<std::string>(), &InputAction::Definition::name);
        if (action == actions.end()) row["action"].Fail("no such action");

        auto path = row["path"].As<std::string>();
        if (row.Get("isComposite", false)) {
            if (path != "2DVector") row["path"].Fail("expected 2DVector");
            // The composite's own row adds no binding. Each part goes to the action that its own
            // row names.
            ++composite;
        } else if (row.Get("isPartOfComposite", false)) {
            if (composite < 0) row.Fail("a part with no composite before it");
            action->bindings.push_back({std::move(path), composite, ReadDirection(row["name"])});
        } else {
            action->bindings.push_back({std::move(path)});
        }
    }
}

}  // namespace

ActionMap::ActionMap(const Json& map) : name_(map["name"].As<std::string>()) {
    std::vector<InputAction::Definition> definitions;
    for (const Json& action : map["actions"].Items()) {
        definitions.push_back({.name = action["name"].As<std::string>(),
                               .holdSeconds = ReadHold(action),
                               .initialStateCheck = action.Get("initialStateCheck", false)});
    }
    ReadBindings(map["bindings"], definitions);
    // Each action lives on the heap because its subscriptions capture its address, which must
    // survive the growth of this vector and a move of the map.
    for (auto& definition : definitions) actions_.push_back(std::make_unique<InputAction>(std::move(definition)));
}

InputAction& ActionMap::Action(std::string_view name) const {
    for (const auto& action : actions_) {
        if (action->Name() == name) return *action;
    }
    throw AssetError("The action map " + name_ + " has no action " + std::string(name));
}

bool ActionMap::IsEnabled() const {
    return std::ranges::any_of(actions_, &InputAction::IsEnabled);
}

void ActionMap::Enable() {
    Switch(true);
}

void ActionMap::Disable() {
    Switch(false);
}

void ActionMap::Switch(bool on) {
    // A callback may switch the map back on the way; the last word holds for all of its actions.
    wantedOn_ = on;
    // `wantedOn_` is read afresh for each action. If the first one's `canceled` handler enables
    // the map during a `Disable`, the nested call enables them all and this loop then leaves the
    // rest on.
    for (const auto& action : actions_) wantedOn_ ? action->Enable() : action->Disable();
}

}  // namespace thornveil
