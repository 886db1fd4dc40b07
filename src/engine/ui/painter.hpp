#pragma once

#include <vector>

#include "engine/render/draw_list.hpp"
#include "engine/ui/canvas.hpp"

namespace thornveil {

/// Walks a canvas and turns its graphics into quads.
class Painter {
public:
    static void PaintCanvas(const Canvas& canvas, DrawList& list);

    /// Adds a quad in the graphic's own space. A null texture is white.
    void Quad(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& uv, Color color);
    /// How many pixels a unit of the graphic covers. It is rounded up in steps while the graphic grows or the camera
    /// zooms, so that text keeps the glyphs that it has.
    float PixelsPerUnit() const;
    /// The nearest point that falls on a pixel's corner, when the graphic is upright on the screen.
    Vec2 Snap(Vec2 point) const;

private:
    /// What a rectangle passes on to those below it.
    struct Inherited {
        Mat4 matrix{1};
        Color tint = kWhite;
        std::optional<Rect> clip;
    };

    Painter(const Canvas& canvas, DrawList& list) : canvas_(canvas), list_(list) {}
    void PaintTree(const UiRect& rect, Inherited state);
    void Flush();

    const Canvas& canvas_;
    DrawList& list_;
    Inherited state_;
    Paint paint_;
    std::vector<Vertex> quads_;
};

}  // namespace thornveil
