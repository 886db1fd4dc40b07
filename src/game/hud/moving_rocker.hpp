#pragma once

#include "engine/input/on_screen_control.hpp"
#include "engine/ui/pointers.hpp"
#include "game/hud/seting_button.hpp"

namespace thornveil {

/// The on-screen joystick. Its own rectangle is the area in which a thumb can land. It floats to the thumb, or stays
/// at its saved place when the settings fix it.
class MovingRocker : public OnScreenControl, public ISetingButton, public IPointerHandler {
public:
    enum class Behaviour {
        RelativePositionWithStaticOrigin,
        ExactPositionWithStaticOrigin,
        ExactPositionWithDynamicOrigin
    };

    /// The next three are its children, anchored to its bottom left.
    Ref<UiRect> _rectCanvas;
    Ref<UiRect> _rect_Base;      ///< At the saved place.
    Ref<UiRect> _rect_Target;    ///< The knob.
    Ref<UiRect> _rect_Original;  ///< The ring around the origin.
    Ref<UiRect> _rect_Line;      ///< A child of the ring, reaching to the knob.
    Behaviour m_Behaviour = Behaviour::RelativePositionWithStaticOrigin;
    float lineWidth = 0;

    MovingRocker() : OnScreenControl("<Joystick>/stick") {}

    /// How far the knob goes.
    float movementRange() const { return size_ * 200; }
    /// Takes up the saved fixed-joystick setting.
    void ChangeSeting();

    Vec2 position() const override { return _rect_Base->anchoredPosition; }
    void position(Vec2 value) override;
    bool isSetState() const override { return setSate; }
    void isSetState(bool value) override;
    float alpha() const override { return alpha_; }
    void alpha(float value) override;
    float size() const override { return size_; }
    void size(float value) override;

    /// The three steps of steering. Positions are in pixels.
    void BeginInteraction(Vec2 pointerPosition);
    void MoveStick(Vec2 pointerPosition);
    void EndInteraction();

    void OnPointerDown(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnEnable() override { ChangeSeting(); }

private:
    /// A pixel as an anchored position.
    Vec2 Locate(Vec2 pixel) const;

    Vec2 m_PointerDownPos{0};
    Vec2 m_StartPos{0};  ///< The origin.
    Vec2 offset{0};      ///< From a fixed origin to where the thumb landed.
    bool setSate = false;
    bool steering_ = false;
    float alpha_ = 1;
    float size_ = 1;
};

}  // namespace thornveil
