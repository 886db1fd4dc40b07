#pragma once

#include "engine/ui/ui_rect.hpp"

namespace thornveil {

class Camera;

/// The top of a tree of rectangles, which are drawn parents first and in sibling order. It sits beside a `UiRect`.
/// A canvas under another's rectangle is simply part of that one.
class Canvas final : public Component {
public:
    /// A screen canvas is this many units high on every screen, and as wide as the screen's shape makes it.
    static constexpr float kScreenHeight = 1080;

    bool inWorld = false;     ///< It stands where its object does, in world units, instead of covering the screen.
    int sortingOrder = 0;     ///< Higher is in front.
    Ref<Camera> worldCamera;  ///< What it is seen through when it is in the world; the main camera when empty.

    /// The size of a screen canvas, in its own units.
    static Vec2 ScreenArea();
    /// Pixels per unit of a screen canvas.
    static float ScreenScale();
    /// The live canvases that are the top of their trees, back to front.
    static std::vector<Canvas*> Roots();

    Mat4 WorldMatrix() const;
    /// From its world to pixels, before the division by w.
    Mat4 WorldToScreen() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// A new root object that covers the screen.
UiRect& NewScreenCanvas(std::string name, int sortingOrder = 0);
/// A new root object at the world's origin.
UiRect& NewWorldCanvas(std::string name, int sortingOrder = 0);

}  // namespace thornveil
