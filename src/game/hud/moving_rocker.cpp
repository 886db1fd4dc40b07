/*
 * Turns a thumb's position into a stick value and, in the layout editor, into a new place for the
 * joystick. A press sets the starting point, drags go through `MoveStick`, and the release sends
 * zero and puts the parts back. While `setSate` is on, a press reports the control, a drag moves
 * the whole of it, and the release stores the place in the settings. `m_StartPos` is the origin in
 * both modes: the saved place when fixed, the landing point when floating.
 */
#include "game/hud/moving_rocker.hpp"

#include "engine/ui/graphic.hpp"
#include "game/data/geometry.hpp"
#include "game/data/loaded_game.hpp"

namespace thornveil {

namespace {

constexpr float kEditingAlpha = 0.15f;

bool IsFixed() {
    return LoadedGame::setingData().fixdeMovingRocker;
}

}  // namespace

void MovingRocker::ChangeSeting() {
    if (!IsFixed()) return;
    m_PointerDownPos = m_StartPos = WithinReach(*_rect_Base, LoadedGame::setingData().postion_Button[0]);
    _rect_Original->anchoredPosition = m_StartPos;
    _rect_Original->Owner().SetActive(true);
    _rect_Target->Owner().SetActive(setSate);
}

void MovingRocker::position(Vec2 value) {
    m_StartPos = WithinReach(*_rect_Base, value);
    for (const auto& part : {_rect_Base, _rect_Target, _rect_Original}) part->anchoredPosition = m_StartPos;
}

void MovingRocker::isSetState(bool value) {
    // The thumb that was steering when the editor opened must not keep the hero running.
    if (steering_) EndInteraction();
    setSate = value;
    // Assigning the position to itself clamps it again and gathers the knob and the ring onto the
    // base.
    position(position());
    _rect_Base->Owner().Require<Graphic>().color = kWhite.WithAlpha(value ? kEditingAlpha : 0);
    _rect_Target->Owner().SetActive(value);
    _rect_Original->Owner().SetActive(IsFixed());
}

void MovingRocker::alpha(float value) {
    alpha_ = value;
    const Color color = _rect_Target->Owner().Require<Graphic>().color.WithAlpha(value);
    for (const auto& part : {_rect_Target, _rect_Original, _rect_Line}) part->Owner().Require<Graphic>().color = color;
    _rect_Base->tint.a = value;
}

void MovingRocker::size(float value) {
    size_ = value;
    for (const auto& part : {_rect_Base, _rect_Original, _rect_Target}) part->Owner().SetLocalScale({value, value, 1});
}

Vec2 MovingRocker::Locate(Vec2 pixel) const {
    // With the area's minimum at (-400, -300), the local point (0, 0) becomes (400, 300), counted
    // from the bottom left corner.
    return _rectCanvas->ScreenToLocal(pixel) - _rectCanvas->Area().min;
}

void MovingRocker::OnPointerDown(const Touch& touch) {
    const Vec2 thumb = _rect_Target->anchoredPosition = Locate(touch.position);
    if (setSate) {
        if (PointerDownAction) PointerDownAction(*this);
        return;
    }
    if (!IsFixed()) _rect_Original->anchoredPosition = m_StartPos = thumb;
    // Zero for a floating stick, whose origin has just moved under the thumb.
    offset = thumb - m_StartPos;
    BeginInteraction(touch.position);
}

void MovingRocker::BeginInteraction(Vec2 pointerPosition) {
    steering_ = true;
    m_PointerDownPos = Locate(pointerPosition);
    // Only this behaviour leans on the press itself; the others wait for a drag.
    if (m_Behaviour == Behaviour::ExactPositionWithStaticOrigin) MoveStick(pointerPosition);
    _rect_Target->Owner().SetActive(true);
    _rect_Original->Owner().SetActive(true);
}

void MovingRocker::OnDrag(const Touch& touch) {
    // While the controls are turning edge on, a pixel may lie on no point of them.
    const Vec2 thumb = Locate(touch.position);
    if (!std::isfinite(thumb.x + thumb.y)) return;
    if (setSate) position(thumb);
    if (steering_) MoveStick(touch.position);
}

void MovingRocker::MoveStick(Vec2 pointerPosition) {
    const Vec2 thumb = Locate(pointerPosition);
    const Vec2 pull = m_Behaviour == Behaviour::ExactPositionWithStaticOrigin ? thumb - m_StartPos
                                                                              : thumb - m_PointerDownPos + offset;
    // At size 1 the range is 200: a pull of (300, 0) leans (200, 0) and sends (1, 0), while (50,
    // 0) sends (0.25, 0).
    const Vec2 lean = MoveTowards(Vec2(0), pull, movementRange());
    const Vec2 knob = (m_Behaviour == Behaviour::ExactPositionWithDynamicOrigin ? m_PointerDownPos : m_StartPos) + lean;
    _rect_Target->anchoredPosition = knob;

    const Vec2 origin = _rect_Original->anchoredPosition;
    // The ring scales its child line, so the length is divided by the size: 150 at size 1.5 is set
    // as 100 and drawn as 150.
    _rect_Line->sizeDelta = {glm::distance(origin, knob) / size_, lineWidth};
    _rect_Line->Owner().SetLocalEuler({0, 0, Extend_C::Angle(knob, origin)});
    SendValueToControl(lean / movementRange());
}

void MovingRocker::OnPointerUp(const Touch& /*touch*/) {
    if (!setSate) return EndInteraction();
    position(position());  // A press without a drag has taken the knob off the base.
    LoadedGame::setingData().postion_Button[0] = position();
    ChangeSeting();
}

void MovingRocker::EndInteraction() {
    steering_ = false;
    _rect_Target->anchoredPosition = _rect_Original->anchoredPosition = m_PointerDownPos = m_StartPos;
    // Without this zero the last lean would stay in force after the thumb has gone.
    SendValueToControl({0, 0});
    _rect_Target->Owner().SetActive(false);
    _rect_Original->Owner().SetActive(IsFixed());
    _rect_Line->sizeDelta = {0, 0};
}

}  // namespace thornveil
