/*
 * Tints and shrinks a control while it is held, and raises the click on release if the touch is
 * over it.
 */
#include "engine/ui/button.hpp"

namespace thornveil {

namespace {

constexpr Color kPressedTint{1, 0.8f, 0.45f};
constexpr float kPressedShrink = 12;  // units off its longer side

}  // namespace

void ShowPressed(const Component& control, bool pressed) {
    UiRect& rect = control.Owner().Require<UiRect>();
    rect.tint = (pressed ? kPressedTint : kWhite).WithAlpha(rect.tint.a);
    // A 240-unit side gives 0.95; below 96 units the zoom stays at 0.875.
    rect.zoom = pressed ? 1 - kPressedShrink / std::max({rect.Size().x, rect.Size().y, 8 * kPressedShrink}) : 1;
}

void Button::OnPointerUp(const Touch& touch) {
    ShowPressed(*this, false);
    if (touch.over) onClick.Raise();
}

}  // namespace thornveil
