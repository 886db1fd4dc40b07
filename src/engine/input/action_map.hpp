#pragma once

#include <memory>
#include <string_view>

#include "engine/input/input_action.hpp"

namespace thornveil {

class Json;

/// Actions that are switched on and off together.
class ActionMap {
public:
    /// How long a "Hold" without a duration takes, in real seconds.
    static constexpr float kDefaultHoldSeconds = 0.4f;

    explicit ActionMap(const Json& map);

    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    /// Throws an `AssetError` when there is none of that name.
    InputAction& Action(std::string_view name) const;

    /// Whether any of its actions is.
    bool IsEnabled() const;
    void Enable();
    void Disable();

private:
    void Switch(bool on);

    std::string name_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    bool wantedOn_ = false;
};

}  // namespace thornveil
