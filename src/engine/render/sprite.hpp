#pragma once

#include <memory>
#include <string_view>

#include "engine/render/texture.hpp"

namespace thornveil {

/// A part of a texture. Cheap to copy; an empty one shows nothing.
struct Sprite {
    /// The margins, in pixels, that keep their size when the sprite is stretched in nine slices.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Border&) const = default;
    };

    std::shared_ptr<const Texture> texture;
    Rect rect;  ///< Pixels, from the texture's top left.
    Border border;
    Vec2 pivot{0.5f};  ///< The point that sits on its object in the world: (0, 0) bottom left, (1, 1) top right.
    float pixelsPerUnit = 100;

    /// The whole of a baked picture, such as "art/camp/moon".
    static Sprite FromFile(std::string_view path);
    static Sprite Whole(std::shared_ptr<const Texture> texture);

    Vec2 PixelSize() const { return rect.Size(); }
    /// Texture coordinates: `min` is the top left corner.
    Rect Uv() const { return texture->UvOf(rect); }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace thornveil
