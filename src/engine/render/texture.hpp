#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/rect.hpp"

namespace thornveil {

/// Icons, which are shown at any size, are drawn from smaller copies of themselves as they shrink; scenery, which is
/// large and shown at about its own size, and gradients, which are stretched, are not worth the third more that
/// choosing a copy costs each pixel.
bool WantsMipLevels(int width, int height);

enum class TextureFormat {
    Color,     ///< A baked picture, or what a camera draws.
    Coverage,  ///< One byte a pixel, shown as white of that opacity.
};

/// A picture to draw with. It holds no OpenGL object, and a file is decoded only when a drawer asks for it.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Rows of a coverage texture: from `first` up to but not including `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    Texture(int width, int height, TextureFormat format, std::string file = {});

    /// The resource `path` + ".png", such as "art/camp/moon", or only its visible areas packed together in that file
    /// when `path` + ".layout" says where they are. Go through `Resources::Load`.
    static std::shared_ptr<Texture> Load(const std::string& path);
    /// A clear texture: coverage to `Write` into, or colour for a camera's `targetTexture`.
    static std::shared_ptr<Texture> Blank(int width, int height, TextureFormat format = TextureFormat::Color);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }
    TextureFormat Format() const { return format_; }

    /// Replaces a block of a coverage texture with tightly packed rows; (x, y) counts from the top left.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage);

    /// Where there is anything to see, in pixels from the top left. The whole texture until it has been decoded.
    const std::vector<Rect>& VisibleAreas() const { return visibleAreas_; }
    /// Whether every pixel is opaque, which is known once it has been decoded: until then, no.
    bool IsOpaque() const { return opaque_; }
    bool WantsMipLevels() const { return thornveil::WantsMipLevels(width_, height_); }
    /// Whether its file holds only its visible areas.
    bool IsPacked() const { return !storedAt_.empty(); }

    /// Texture coordinates of a rectangle of pixels, which in a packed picture must lie within one visible area:
    /// otherwise it throws a `Fault`.
    Rect UvOf(const Rect& pixels) const;
    /// Calls `visit(part, uv)` for each part of the rectangle `pixels` that lies in a visible area, with its texture
    /// coordinates: all there is to draw of it.
    template <typename Visit>
    void ForEachVisiblePart(const Rect& pixels, Visit&& visit) const {
        for (std::size_t i = 0; i < visibleAreas_.size(); ++i) {
            const Rect part = visibleAreas_[i].Intersection(pixels);
            if (!part.IsEmpty()) visit(part, UvIn(i, part));
        }
    }

    // For the drawer.

    bool HasFile() const { return !file_.empty(); }
    /// Reads the file, premultiplied, and notes its visible areas: for a packed picture, only those areas.
    Picture Decode() const;
    const std::vector<std::uint8_t>& CoverageBytes() const { return coverage_; }
    /// The rows written since the last call.
    Rows TakeChangedRows() const;

private:
    Rect UvIn(std::size_t area, const Rect& part) const;

    int width_;
    int height_;
    TextureFormat format_;
    std::string file_;
    std::vector<std::uint8_t> coverage_;
    mutable std::vector<Rect> visibleAreas_;
    std::vector<Vec2> storedAt_;  ///< Where each visible area's corner is in the file, when that is packed.
    Vec2 storedSize_;
    mutable bool opaque_ = false;
    mutable Rows changedRows_;
};

}  // namespace thornveil
