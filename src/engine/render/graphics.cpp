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
    Graphics::Current().screenSize = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace thornveil
