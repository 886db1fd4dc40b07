#include "engine/app/offscreen_surface.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

OffscreenSurface::OffscreenSurface(int width, int height) : window_(GlWindow::Kind::Offscreen, "", 1, 1) {
    Screen::SetSize(width, height);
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
    return drawer_.Read(*target_);
}

}  // namespace thornveil
