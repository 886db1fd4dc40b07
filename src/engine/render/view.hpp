#pragma once

#include "engine/render/rect.hpp"

namespace thornveil {

/// How points fall on a surface. Pixels count from the bottom left.
struct View {
    Mat4 viewProjection{1};
    Vec2 size{1};  ///< Of the surface, in pixels.

    /// The view in which a point's x and y are its pixel.
    static View Flat(Vec2 size);

    Rect Area() const { return {Vec2(0), size}; }
    /// The pixel, and in z the distance along the line of sight.
    Vec3 ToScreen(Vec3 world) const {
        const Vec4 clip = viewProjection * Vec4(world, 1);
        return {(Vec2(clip) / clip.w + 1.0f) * 0.5f * size, clip.w};
    }
    /// The inverse of `ToScreen`, for a perspective view.
    Vec3 ToWorld(Vec3 screen) const;
    /// How many pixels one unit covers at that distance.
    float PixelsPerUnit(float distance) const;
};

}  // namespace thornveil
