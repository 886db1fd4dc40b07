/*
 * Draws layers of quads onto a surface that `Begin` or `BeginCopy` selects, clears and remembers.
 * `Start` stores the framebuffer, size, corner and row order; drawing, clipping and pasting then
 * work from those, and `Resume` sets the driver to them again. The vertices of a layer are
 * uploaded once, and its batches pick from them by index.
 */
#include "engine/render/gl/quad_pass.hpp"

#include "engine/render/graphics.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

QuadPass::QuadPass(GlDevice& device)
    : device_(device),
      vertices_{{Attribute::Position, 3, offsetof(Vertex, position)},
                {Attribute::Uv, 2, offsetof(Vertex, uv)},
                {Attribute::Color, 4, offsetof(Vertex, color)}},
      plain_(Resources::Load<Material>("Material/Sprite")) {}

void QuadPass::Begin(const Texture* target, Color background) {
    // The window's area is measured from the screen, so its minimum is minus the screen's offset:
    // (0, -125) gives the corner (0, 125).
    Start(target ? device_.CopyOf(*target).Framebuffer() : 0, target ? target->Size() : Screen::Size(),
          target ? glm::ivec2(0) : glm::ivec2(-Screen::WindowArea().min), target != nullptr, background);
}

void QuadPass::BeginCopy(const Texture& copy, const Texture* target, Color background) {
    // The row order follows `target`, not `copy`, because `Paste` moves the rows without turning
    // them over.
    Start(device_.CopyOf(copy).Framebuffer(), copy.Size(), glm::ivec2(0), target != nullptr, background);
}

void QuadPass::Start(GLuint framebuffer, Vec2 size, glm::ivec2 corner, bool topRowFirst, Color background) {
    framebuffer_ = framebuffer;
    targetSize_ = size;
    corner_ = corner;
    topRowFirst_ = topRowFirst;
    Resume();
    if (corner_ != glm::ivec2(0)) {
        // The bars beside or above and below the screen.
        glClearColor(0, 0, 0, 1);
        // A clear ignores the viewport but obeys the scissor, so this one covers the whole window
        // and the next just the screen.
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner_.x, corner_.y, static_cast<GLsizei>(targetSize_.x), static_cast<GLsizei>(targetSize_.y));
    }
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void QuadPass::Paste(const Texture& copy) {
    const glm::ivec2 size(copy.Size());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, device_.CopyOf(copy).Framebuffer());
    // This is whatever was begun last, so the surface must be begun after the copy has been drawn.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, corner_.x, corner_.y, corner_.x + size.x, corner_.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Resume();
}

void QuadPass::Resume() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(corner_.x, corner_.y, static_cast<GLsizei>(targetSize_.x), static_cast<GLsizei>(targetSize_.y));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
}

void QuadPass::Draw(const QuadLayer& layer, std::span<const QuadLayer::Batch> batches) {
    if (batches.empty()) return;
    const Mat4 flip = Compose(Vec3(0), kNoRotation, {1, topRowFirst_ ? -1 : 1, 1});
    const Mat4 viewProjection = flip * layer.GetView().viewProjection;

    // Leaves the vertex array bound for the `DrawTriangles` calls below.
    vertices_.Upload(layer.Vertices());
    for (const QuadLayer::Batch& batch : batches) {
        const Material& material = batch.paint.material ? *batch.paint.material : *plain_;
        device_.Use(material.QuadShader(), material, batch.paint.texture.get(), viewProjection);
        Clip(batch.paint.clip, layer.GetView());
        // Where what is drawn is opaque, blending would give the same pixels: without it the driver reads none of
        // what is behind, and drops whatever it was still to draw there.
        if (batch.opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        device_.DrawTriangles(batch.indices);
    }
}

void QuadPass::Clip(const std::optional<Rect>& clip, const View& view) const {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const Vec2 scale = targetSize_ / view.size;
    // Rounding both edges, not the size, lets adjoining clips meet without a gap. With 720 rows
    // and the top row first, a clip from 20 to 120 pixels starts at row 720 - 120 = 600.
    const glm::ivec2 low(glm::round(clip->min * scale)), high(glm::round(clip->max * scale));
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner_.x + low.x, corner_.y + (topRowFirst_ ? static_cast<int>(targetSize_.y) - high.y : low.y),
              high.x - low.x, high.y - low.y);
}

}  // namespace thornveil
