#pragma once

#include <string>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// The base of a stick or button on the screen, which feeds a control path as a device would. Switching it off or
/// hiding it lets go of the control.
class OnScreenControl : public Component {
public:
    explicit OnScreenControl(std::string controlPath) : controlPath_(std::move(controlPath)) {}

    const std::string& Path() const { return controlPath_; }

    /// An override calls this one.
    void OnDisable() override;

protected:
    /// Does nothing while the control is off.
    void SendValueToControl(Vec2 value);

private:
    std::string controlPath_;
};

}  // namespace thornveil
