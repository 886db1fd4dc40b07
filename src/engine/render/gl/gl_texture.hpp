#pragma once

#include <optional>

#include "engine/render/gl/gl_name.hpp"
#include "engine/render/texture.hpp"

namespace thornveil {

/// The driver's copy of a `Texture`.
class GlTexture {
public:
    /// With these premultiplied pixels; a mask keeps one byte a pixel.
    GlTexture(const Picture& picture, bool mask, bool mipLevels);
    /// White of some opacity in every pixel, as the icons, rings and grass are once premultiplied: a quarter of the
    /// memory shows them to the bit.
    static bool IsMask(const Picture& picture);
    /// For a texture that has no file.
    explicit GlTexture(const Texture& blank);

    /// Binds it to the active unit, and takes over what was written to `source`.
    void Bind(const Texture& source);
    /// The framebuffer that draws into it, made on first use.
    GLuint Framebuffer();
    /// Gives that framebuffer a depth buffer.
    void AddDepth(int width, int height);
    /// What the driver keeps for it, with its mip levels and depth buffer.
    std::size_t Bytes() const { return bytes_; }

private:
    GlTextureName name_;
    std::size_t bytes_ = 0;
    std::optional<GlFramebufferName> framebuffer_;
    std::optional<GlRenderbufferName> depth_;
};

}  // namespace thornveil
