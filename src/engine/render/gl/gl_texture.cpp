/*
 * Makes and fills the driver's textures, from a decoded picture or from a `Texture` without a
 * file. Allocation fixes the size, format and level count and leaves the texture bound, and the
 * swizzle and upload steps that follow rely on that binding. Masks and coverage take one byte a
 * pixel, which the swizzle spreads over all four channels. `Bind` later sends just the rows
 * changed in the source, and a framebuffer and depth buffer are added on demand.
 */
#include "engine/render/gl/gl_texture.hpp"

namespace thornveil {
namespace {

/// Says how many bytes it takes.
std::size_t Allocate(GLuint name, GLenum format, int width, int height, int levels) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    const std::size_t texelBytes = format == GL_R8 ? 1 : Picture::kChannels;
    std::size_t bytes = 0;
    // Each side halves, rounding down but not below 1: a 10 by 4 mask with 4 levels takes 40 + 10
    // + 2 + 1 = 53 bytes.
    for (int level = 0; level < levels; ++level) {
        bytes += static_cast<std::size_t>(std::max(width >> level, 1)) * std::max(height >> level, 1) * texelBytes;
    }
    return bytes;
}

/// Has one channel read as all four.
void SpreadRed() {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void Upload(const Picture& picture, int level, int levels, bool mask) {
    if (mask) {
        std::vector<std::uint8_t> opacity(picture.bytes.size() / Picture::kChannels);
        for (std::size_t i = 0; i < opacity.size(); ++i) opacity[i] = picture.bytes[(i * Picture::kChannels) + 3];
        // Rows of single bytes may have any width, while the default alignment of 4 would expect
        // padding after a row of, say, 10 pixels.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RED, GL_UNSIGNED_BYTE,
                        opacity.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        picture.bytes.data());
    }
    // A mask halves into a mask.
    if (level + 1 < levels) Upload(picture.Halved(), level + 1, levels, mask);
}

void UploadCoverage(const Texture& source, Texture::Rows rows) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // `rows.end` is exclusive: with `first` 3 and `end` 5, a texture 100 wide sends two rows,
    // starting at byte 300.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, source.Width(), rows.end - rows.first, GL_RED, GL_UNSIGNED_BYTE,
                    &source.CoverageBytes()[static_cast<std::size_t>(rows.first) * source.Width()]);
}

}  // namespace

bool GlTexture::IsMask(const Picture& picture) {
    const std::vector<std::uint8_t>& bytes = picture.bytes;
    // Premultiplied white has equal channels: 128, 128, 128, 128 passes, and 128, 0, 0, 128 ends
    // the search.
    for (std::size_t i = 0; i < bytes.size(); i += Picture::kChannels) {
        if (bytes[i] != bytes[i + 3] || bytes[i + 1] != bytes[i + 3] || bytes[i + 2] != bytes[i + 3]) return false;
    }
    return true;
}

GlTexture::GlTexture(const Picture& picture, bool mask, bool mipLevels) {
    constexpr int kMipLevels = 4;
    const int levels = mipLevels ? kMipLevels : 1;
    bytes_ = Allocate(name_.Get(), mask ? GL_R8 : GL_RGBA8, picture.width, picture.height, levels);
    if (mask) SpreadRed();
    Upload(picture, 0, levels, mask);
}

GlTexture::GlTexture(const Texture& blank) {
    const bool coverage = blank.Format() == TextureFormat::Coverage;
    bytes_ = Allocate(name_.Get(), coverage ? GL_R8 : GL_RGBA8, blank.Width(), blank.Height(), 1);
    if (!coverage) return;

    SpreadRed();
    UploadCoverage(blank, {0, blank.Height()});
}

void GlTexture::Bind(const Texture& source) {
    glBindTexture(GL_TEXTURE_2D, name_.Get());
    if (const Texture::Rows rows = source.TakeChangedRows(); rows.end > rows.first) UploadCoverage(source, rows);
}

GLuint GlTexture::Framebuffer() {
    if (!framebuffer_) {
        // The first call leaves the new framebuffer bound; later calls bind nothing, so callers
        // bind the result themselves.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.emplace().Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_.Get(), 0);
    }
    return framebuffer_->Get();
}

void GlTexture::AddDepth(int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.emplace().Get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    bytes_ += static_cast<std::size_t>(width) * height * sizeof(GLushort);
    // Bound explicitly, since the framebuffer may have been made earlier; it stays bound
    // afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_->Get());
}

}  // namespace thornveil
