/*
 * Finds a controller's states, parameters and slots by name, tests conditions and checks the clips
 * against a model. The finders return positions in the controller's own vectors, so an index is
 * good only while their order stays the same.
 */
#include "engine/animation/controller.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/model.hpp"
#include "engine/core/fault.hpp"

namespace thornveil {
namespace {

template <class Item, class Match>
std::optional<size_t> IndexWhere(const std::vector<Item>& items, Match match) {
    const auto found = std::ranges::find_if(items, match);
    if (found == items.end()) return std::nullopt;
    return found - items.begin();
}

}  // namespace

bool Controller::Condition::Holds(float actual) const {
    switch (test) {
        // The comparison is exact, which suits ints and bools; a value that changes smoothly may
        // step over it.
        case Test::Equal: return actual == value;
        case Test::NotEqual: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
        case Test::AtMost: return actual <= value;
        case Test::AtLeast: return actual >= value;
    }
    return false;
}

std::optional<size_t> Controller::FindState(std::string_view stateName) const {
    return IndexWhere(states, [&](const State& state) { return state.name == stateName; });
}

std::optional<size_t> Controller::FindParameter(std::string_view parameterName) const {
    return IndexWhere(parameters, [&](const Parameter& parameter) { return parameter.name == parameterName; });
}

std::optional<size_t> Controller::FindSlot(std::string_view slotName) const {
    // A plain clip with the same name as the slot is passed over.
    return IndexWhere(sources, [&](const Source& source) { return source.isSlot && source.name == slotName; });
}

void Controller::CheckClips(const Model& model) const {
    for (const Source& source : sources) {
        // A slot has no clip until run time, so its name says nothing about what the model must
        // have.
        if (source.isSlot || model.FindClip(source.name)) continue;
        throw AssetError(fmt::format("{}: the model of \"{}\" has no clip \"{}\"", source.origin, name, source.name));
    }
}

}  // namespace thornveil
