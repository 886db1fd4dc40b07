#pragma once

#include "engine/ui/pointers.hpp"

namespace thornveil {

/// Shows a control, with all below it, as held down or not.
void ShowPressed(const Component& control, bool pressed);

/// Clicks when a press is let go on it. Switched off, it lets presses through.
class Button : public Component, public IPointerHandler {
public:
    Event<> onClick;

    void OnPointerDown(const Touch& /*touch*/) override { ShowPressed(*this, true); }
    void OnDrag(const Touch& touch) override { ShowPressed(*this, touch.over); }
    void OnPointerUp(const Touch& touch) override;
};

}  // namespace thornveil
