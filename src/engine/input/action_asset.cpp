/*
 * Builds action maps and control schemes from JSON, finds them by name and switches all the maps
 * together. Building one needs a current `Input`, because the actions inside the maps subscribe to
 * it.
 */
#include "engine/input/action_asset.hpp"

#include "engine/core/json.hpp"

namespace thornveil {

ActionAsset::ActionAsset(const Json& asset) : name_(asset["name"].As<std::string>()) {
    for (const Json& map : asset["maps"].Items()) maps_.emplace_back(map);
    for (const Json& entry : asset["controlSchemes"].Items()) {
        ControlScheme scheme{entry["name"].As<std::string>()};
        for (const Json& device : entry["devices"].Items()) {
            scheme.devices.push_back(device["devicePath"].As<std::string>());
        }
        schemes_.push_back(std::move(scheme));
    }
}

// The reference points into `maps_`, which is filled by the constructor alone, so later calls do
// not invalidate it.
ActionMap& ActionAsset::Map(std::string_view name) {
    const auto found = std::ranges::find(maps_, name, &ActionMap::Name);
    if (found == maps_.end()) throw AssetError(name_ + " has no action map " + std::string(name));
    return *found;
}

const ControlScheme& ActionAsset::Scheme(std::string_view name) const {
    // A linear search in file order: of two schemes with the same name, the first is found.
    const auto found = std::ranges::find(schemes_, name, &ControlScheme::name);
    if (found == schemes_.end()) throw AssetError(name_ + " has no control scheme " + std::string(name));
    return *found;
}

void ActionAsset::Enable() {
    for (ActionMap& map : maps_) map.Enable();
}

void ActionAsset::Disable() {
    for (ActionMap& map : maps_) map.Disable();
}

}  // namespace thornveil
