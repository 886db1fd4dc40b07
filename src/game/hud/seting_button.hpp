#pragma once

#include <functional>

#include "engine/ui/ui_rect.hpp"

namespace thornveil {

/// An on-screen control whose layout the player can edit.
class ISetingButton {
public:
    virtual ~ISetingButton() = default;

    /// Runs on a press while it is being edited.
    std::function<void(ISetingButton&)> PointerDownAction;

    virtual Vec2 position() const = 0;
    /// It stays within reach, however far off the screen `value` is.
    virtual void position(Vec2 value) = 0;
    /// While it is being edited it gives no input, and a drag moves it.
    virtual bool isSetState() const = 0;
    virtual void isSetState(bool value) = 0;
    virtual float alpha() const = 0;
    virtual void alpha(float value) = 0;
    virtual float size() const = 0;
    virtual void size(float value) = 0;
};

/// The nearest anchored position that keeps a control's middle well inside its parent.
inline Vec2 WithinReach(const UiRect& control, Vec2 position) {
    constexpr float kMargin = 60;
    const Vec2 room = control.ParentRect()->Size();
    const Vec2 anchor = control.anchorMin * room;
    return glm::clamp(anchor + position, Vec2(kMargin), glm::max(room - kMargin, kMargin)) - anchor;
}

}  // namespace thornveil
