/*
 * Turns the visible parts of a sprite into quads in the world and hands them to the draw list as
 * one call.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

bool SpriteRenderer::Submit(DrawList& list) {
    if (!sprite) return false;
    // The pivot counts y upwards but pixels count it downwards: in a rectangle 50 high from y = 0,
    // a pivot y of 0 gives pixel row 50, the bottom.
    const Vec2 pivot = sprite.rect.min + sprite.PixelSize() * Vec2(sprite.pivot.x, 1 - sprite.pivot.y);
    const auto local = [&](float x, float y) { return Vec2(x - pivot.x, pivot.y - y) / sprite.pixelsPerUnit; };

    std::vector<Vertex>& quads = list.Scratch();
    sprite.texture->ForEachVisiblePart(sprite.rect, [&](const Rect& part, const Rect& uv) {
        // A part's largest pixel y is its lowest edge, so it goes into the area's `min`.
        const Rect area{local(part.min.x, part.max.y), local(part.max.x, part.min.y)};
        for (Vertex corner : UprightQuad(area, uv, color)) {
            corner.position = Owner().ToWorld(corner.position);
            quads.push_back(corner);
        }
    });
    return list.AddWorld({SharedMaterial(), sprite.texture}, quads, sortingOrder, Owner().Position().z);
}

}  // namespace thornveil
