#pragma once

#include "engine/input/controls.hpp"
#include "engine/input/on_screen_control.hpp"
#include "engine/ui/button.hpp"

namespace thornveil {

/// Holds a key's control path down for as long as a finger is on it.
class OnScreenButton final : public OnScreenControl, public IPointerHandler {
public:
    using OnScreenControl::OnScreenControl;

    void OnPointerDown(const Touch& /*touch*/) override {
        ShowPressed(*this, true);
        SendValueToControl(kPressed);
    }
    void OnPointerUp(const Touch& /*touch*/) override {
        ShowPressed(*this, false);
        SendValueToControl({0, 0});
    }
};

}  // namespace thornveil
