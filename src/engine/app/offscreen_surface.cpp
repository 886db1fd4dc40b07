/*
 * Draws the run into a texture kept at the screen's size; the 1 by 1 offscreen window only
 * supplies the GL context. A subscription to the draw phase does so for frames whose main camera
 * has a target texture, and `Capture` does so on demand, then reads the texture back and pads it
 * to the whole window.
 */
#include "engine/app/offscreen_surface.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

OffscreenSurface::OffscreenSurface(int width, int height) : window_(GlWindow::Kind::Offscreen, "", 1, 1) {
    Screen::FitWindow(width, height);
    fillingTargets_ = Engine::Current().On(Phase::Draw).Subscribe([this] {
        if (const Camera* camera = Camera::Main(); camera && camera->targetTexture) Draw();
    });
}

void OffscreenSurface::Draw() {
    const glm::ivec2 size(Screen::Size());
    if (!target_ || target_->Size() != Screen::Size()) target_ = Texture::Blank(size.x, size.y);
    drawer_.Draw(target_.get());
    Drawer::Finish();
}

Picture OffscreenSurface::Capture() {
    Draw();
    Picture screen = drawer_.Read(*target_);
    const Rect window = Screen::WindowArea();
    if (window == Rect{Vec2(0), Screen::Size()}) return screen;

    // Black bars around it, as a window shows them.
    const glm::ivec2 size(window.Size()), left(-window.min.x, window.max.y - Screen::Size().y);
    // `left` is where the screen's first pixel lands: a 1280x720 screen in a window area from (0,
    // -40) to (1280, 760) gives (0, 40), so row 0 goes to row 40.
    Picture whole = Picture::Blank(size.x, size.y);
    for (std::size_t i = Picture::kChannels - 1; i < whole.bytes.size(); i += Picture::kChannels) whole.bytes[i] = 255;
    const auto rowBytes = static_cast<std::ptrdiff_t>(screen.width) * Picture::kChannels;
    for (int row = 0; row < screen.height; ++row) {
        const auto from = screen.bytes.begin() + static_cast<std::ptrdiff_t>(screen.Offset(0, row));
        std::copy(from, from + rowBytes,
                  whole.bytes.begin() + static_cast<std::ptrdiff_t>(whole.Offset(left.x, left.y + row)));
    }
    return whole;
}

}  // namespace thornveil
