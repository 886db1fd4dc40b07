#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/rect.hpp"

namespace thornveil {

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

    /// The resource `path` + ".png", such as "art/camp/moon". Go through `Resources::Load`.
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

    // For the drawer.

    bool HasFile() const { return !file_.empty(); }
    /// Reads the file, premultiplied, and notes its visible areas.
    Picture Decode() const;
    const std::vector<std::uint8_t>& CoverageBytes() const { return coverage_; }
    /// The rows written since the last call.
    Rows TakeChangedRows() const;

private:
    int width_;
    int height_;
    TextureFormat format_;
    std::string file_;
    std::vector<std::uint8_t> coverage_;
    mutable std::vector<Rect> visibleAreas_;
    mutable bool opaque_ = false;
    mutable Rows changedRows_;
};

}  // namespace thornveil
