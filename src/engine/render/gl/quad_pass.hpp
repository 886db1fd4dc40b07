#pragma once

#include "engine/render/gl/gl_device.hpp"
#include "engine/render/gl/gl_vertices.hpp"
#include "engine/render/quad_layer.hpp"

namespace thornveil {

/// Blends layers of quads onto a surface.
class QuadPass {
public:
    explicit QuadPass(GlDevice& device);

    /// Fills the whole of `target`, or of the screen when that is null, and draws there from now on. Around a screen
    /// that does not fill its window, the window is black.
    void Begin(const Texture* target, Color background);
    /// Draws into `copy`, which has the size of `target`'s screen, as `Begin(target, ...)` would draw there, so that
    /// `Paste` can put it onto that screen as it is.
    void BeginCopy(const Texture& copy, const Texture* target, Color background);
    /// Puts a picture drawn since `BeginCopy` onto the screen of the surface begun on last, over all of it.
    void Paste(const Texture& copy);
    /// Goes back to that surface after something else was drawn to.
    void Resume();
    void Draw(const QuadLayer& layer) { Draw(layer, layer.Batches()); }
    void Draw(const QuadLayer& layer, std::span<const QuadLayer::Batch> batches);

private:
    void Start(GLuint framebuffer, Vec2 size, glm::ivec2 corner, bool topRowFirst, Color background);
    void Clip(const std::optional<Rect>& clip, const View& view) const;

    GlDevice& device_;
    GlVertices<Vertex> vertices_;
    std::shared_ptr<const Material> plain_;
    GLuint framebuffer_ = 0;
    Vec2 targetSize_{1};
    glm::ivec2 corner_{0};  ///< Where the screen's bottom left lies on the surface: off the origin only in a window.
    bool topRowFirst_ = false;  ///< A texture is drawn upside down, so that it reads like a picture from a file.
};

}  // namespace thornveil
