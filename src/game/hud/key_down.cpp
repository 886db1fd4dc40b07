/*
 * Lets the layout editor move, fade and resize an ordinary button, whose own input is off
 * meanwhile.
 */
#include "game/hud/key_down.hpp"

#include "engine/input/on_screen_control.hpp"

namespace thornveil {

void GameMenu_Seting::KeyDown::isSetState(bool value) {
    SetEnabled(value);
    Owner().Require<OnScreenControl>().SetEnabled(!value);
}

void GameMenu_Seting::KeyDown::alpha(float value) {
    for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) graphic->color.a = value;
}

void GameMenu_Seting::KeyDown::OnPointerDown(const Touch& /*touch*/) {
    if (PointerDownAction) PointerDownAction(*this);
}

void GameMenu_Seting::KeyDown::OnDrag(const Touch& touch) {
    Rectangle().SetScreenPosition(touch.position);
    // Writing the position back to itself applies `WithinReach`, which setting the screen position
    // bypasses.
    position(position());
}

}  // namespace thornveil
