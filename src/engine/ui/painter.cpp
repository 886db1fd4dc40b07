/*
 * Walks the rectangles from parent to child, passing matrix, tint and clip by value, so that one
 * branch's changes do not reach its siblings. Each graphic paints through Quad, which gathers
 * transformed corners until the texture changes or the graphic is done, and Flush hands the batch
 * to the draw list.
 */
#include "engine/ui/painter.hpp"

#include "engine/ui/graphic.hpp"

namespace thornveil {

void Painter::PaintCanvas(const Canvas& canvas, DrawList& list) {
    Painter(canvas, list).PaintTree(canvas.Owner().Require<UiRect>(), {});
}

void Painter::PaintTree(const UiRect& rect, Inherited state) {
    state.tint = state.tint * rect.tint;
    if (state.tint.a <= 0) return;
    state.matrix *= rect.MatrixInParent();
    const Rect area = rect.Area();
    // Zooms about the centre: with zoom 0.9 and a centre at x = 100, that point goes to 10 + 90
    // and stays put.
    if (rect.zoom != 1) state.matrix *= Compose(Vec3(area.Centre() * (1 - rect.zoom), 0), kNoRotation, Vec3(rect.zoom));

    for (const Graphic* graphic : rect.Owner().GetAll<Graphic>()) {
        if (!graphic->IsLive() || graphic->color.a <= 0) continue;
        state_ = state;
        paint_ = {graphic->material, nullptr, state.clip};
        graphic->Paint(*this, area);
        Flush();
    }

    // Set after the rectangle's own graphics are painted, so the window cuts only what is below
    // it.
    if (rect.clips) {
        const Rect window{rect.LocalToScreen(area.min), rect.LocalToScreen(area.max)};
        state.clip = state.clip ? state.clip->Intersection(window) : window;
    }
    for (const Object* child : rect.Owner().Children()) {
        if (const UiRect* below = child->IsActive() ? child->Get<UiRect>() : nullptr) PaintTree(*below, state);
    }
}

void Painter::Quad(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& uv, Color color) {
    if (area.IsEmpty()) return;
    if (texture != paint_.texture) {
        // The gathered quads belong to the old texture, so they must go out before it is replaced.
        Flush();
        paint_.texture = texture;
    }
    for (Vertex corner : UprightQuad(area, uv, color * state_.tint)) {
        corner.position = state_.matrix * Vec4(corner.position, 1);
        if (!canvas_.inWorld) corner.position.z = 0;
        quads_.push_back(corner);
    }
}

void Painter::Flush() {
    if (quads_.empty()) return;
    if (canvas_.inWorld) {
        list_.AddWorldInterface(paint_, quads_, canvas_.sortingOrder, canvas_.Owner().Position().z);
    } else {
        list_.AddOverlay(paint_, quads_);
    }
    quads_.clear();
}

float Painter::PixelsPerUnit() const {
    const float scale = glm::length(Vec3(state_.matrix[1]));
    // Steps are quarters of the screen scale, and never below it: at screen scale 1, 1.1 gives
    // 1.25. The 0.01 keeps a rounding error from pushing an exact 1.25 up to 1.5.
    if (!canvas_.inWorld)
        return Canvas::ScreenScale() * std::max(1.0f, std::ceil(scale / Canvas::ScreenScale() * 4 - 0.01f) / 4);

    const View& view = list_.WorldView();
    const float exact = scale * view.PixelsPerUnit(view.ToScreen(state_.matrix[3]).z);
    // Steps are quarter powers of two, so 100 becomes about 107.6. The floor keeps zero out of the
    // logarithm.
    return std::exp2(std::ceil(std::log2(std::max(exact, 1e-3f)) * 4) / 4);
}

Vec2 Painter::Snap(Vec2 point) const {
    const Mat4& matrix = state_.matrix;
    const Vec2 scale(matrix[0].x, matrix[1].y);
    if (canvas_.inWorld || matrix[0].y != 0 || scale.x <= 0 || scale.y <= 0) return point;
    const Vec2 origin(matrix[3]);
    return (glm::round(origin + point * scale) - origin) / scale;
}

}  // namespace thornveil
