/*
 * Projects the eight corners of the mesh's box and returns the rectangle round them, which may be
 * looser than the mesh's own outline.
 */
#include "engine/render/figure.hpp"

namespace thornveil {

Rect FigurePart::ScreenBounds(const View& view) const {
    Rect bounds = Rect::Nothing();
    for (int corner = 0; corner < 8; ++corner) {
        // Corner 5, binary 101, takes the largest x, the smallest y and the largest z.
        const Vec3 local = glm::mix(mesh->Min(), mesh->Max(), Vec3(corner & 1, (corner >> 1) & 1, corner >> 2));
        const Vec3 point = view.ToScreen(toWorld * Vec4(local, 1));
        if (!(point.z > 0)) return {};
        bounds.Include(point);
    }
    return bounds;
}

}  // namespace thornveil
