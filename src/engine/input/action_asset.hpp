#pragma once

#include "engine/input/action_map.hpp"

namespace thornveil {

/// A named set of devices to play with. Bindings belong to no scheme: every one of them is always active.
struct ControlScheme {
    std::string name;
    std::vector<std::string> devices;
};

/// Action maps and control schemes, read from JSON:
///
///     {"name", "maps": [{"name",
///                        "actions": [{"name", "interactions", "initialStateCheck"}],
///                        "bindings": [{"name", "path", "action", "isComposite", "isPartOfComposite"}]}],
///      "controlSchemes": [{"name", "devices": [{"devicePath"}]}]}
class ActionAsset {
public:
    explicit ActionAsset(const Json& asset);

    const std::string& Name() const { return name_; }
    const std::vector<ControlScheme>& Schemes() const { return schemes_; }

    // Both throw an `AssetError` when there is none of that name.
    ActionMap& Map(std::string_view name);
    const ControlScheme& Scheme(std::string_view name) const;

    void Enable();
    void Disable();

private:
    std::string name_;
    std::vector<ActionMap> maps_;
    std::vector<ControlScheme> schemes_;
};

}  // namespace thornveil
