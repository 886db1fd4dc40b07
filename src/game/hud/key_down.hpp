#pragma once

#include "engine/ui/graphic.hpp"
#include "game/hud/game_menu_seting.hpp"

namespace thornveil {

/// Makes an on-screen button editable. It is switched on only while editing, when the button itself is off.
class GameMenu_Seting::KeyDown : public Component, public ISetingButton, public IPointerHandler {
public:
    Vec2 position() const override { return Rectangle().anchoredPosition; }
    void position(Vec2 value) override { Rectangle().anchoredPosition = WithinReach(Rectangle(), value); }
    bool isSetState() const override { return IsEnabled(); }
    void isSetState(bool value) override;
    float alpha() const override { return Owner().Require<Graphic>().color.a; }
    void alpha(float value) override;
    float size() const override { return Owner().LocalScale().x; }
    void size(float value) override { Owner().SetLocalScale({value, value, 1}); }

    void OnPointerDown(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;

private:
    UiRect& Rectangle() const { return Owner().Require<UiRect>(); }
};

}  // namespace thornveil
