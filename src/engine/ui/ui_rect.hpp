#pragma once

#include <array>

#include "engine/render/rect.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

class Canvas;

/// A rectangle of the interface, placed against its parent's. It takes its object's scale and rotation but not its
/// position. Fractions run from (0, 0) at the bottom left to (1, 1) at the top right.
class UiRect final : public Component {
public:
    Vec2 anchorMin{0.5f};  ///< The part of the parent that it is tied to.
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};  ///< Of the pivot, from the same point of the anchors.
    Vec2 sizeDelta{0};         ///< What it is larger than the anchors by.

    /// These three reach everything below it too, and change only what is drawn.
    Color tint = kWhite;
    float zoom = 1;
    bool clips = false;

    Vec2 Size() const;
    /// In its own space, where the pivot is the origin.
    Rect Area() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }

    /// From its own space to its canvas's world: pixels on a screen canvas, world units on a world canvas.
    Mat4 WorldMatrix() const;
    Mat4 MatrixInParent() const;
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    /// Moves the pivot there, as nearly as the parent's plane allows.
    void SetWorldPosition(Vec3 position);

    /// Where a pixel of the screen meets its plane, in its own space. Not finite when it is seen edge on.
    Vec2 ScreenToLocal(Vec2 pixel) const;
    Vec2 LocalToScreen(Vec2 point) const;
    /// The two corners of `Area()`, least and greatest, on the screen.
    std::array<Vec2, 2> AreaOnScreen() const;
    /// Moves the pivot under a pixel.
    void SetScreenPosition(Vec2 pixel);

    /// Null at the top of a canvas.
    UiRect* ParentRect() const;

private:
    const Canvas* RootCanvas() const;
    Mat4 ScreenMatrix() const;
    void MoveTo(Vec2 pointInParent);
};

/// A new object with a rectangle, centred in its parent.
UiRect& NewUiRect(std::string name, Object* parent, Vec2 size = Vec2(0));

}  // namespace thornveil
