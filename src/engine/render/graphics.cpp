/*
 * Keeps the size of the screen and the area of its window in the run's shared `Graphics`, with
 * sides of at least one pixel.
 */
#include "engine/render/graphics.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

Graphics& Graphics::Current() {
    return RunState<Graphics>();
}

Vec2 Screen::Size() {
    return Graphics::Current().screenSize;
}

void Screen::SetSize(int width, int height) {
    Graphics& graphics = Graphics::Current();
    graphics.screenSize = {std::max(width, 1), std::max(height, 1)};
    graphics.windowArea = {Vec2(0), graphics.screenSize};
}

void Screen::FitWindow(int width, int height) {
    const Vec2 window(std::max(width, 1), std::max(height, 1));
    const float shape = std::clamp(window.x / window.y, kNarrowestShape, kWidestShape);
    // A window of 1000 by 1000 is held to the shape 4:3 and gets a screen of 1000 by 750.
    const Vec2 screen = glm::max(glm::round(glm::min(window, Vec2(window.y * shape, window.x / shape))), Vec2(1));
    SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const Vec2 corner = glm::floor((window - screen) * 0.5f);
    // Must follow `SetSize`, which resets the area; that square window gets (0, -125) to (1000,
    // 875).
    Graphics::Current().windowArea = {-corner, window - corner};
}

Rect Screen::WindowArea() {
    return Graphics::Current().windowArea;
}

}  // namespace thornveil
