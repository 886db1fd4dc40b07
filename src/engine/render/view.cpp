/*
 * Maps pixels to clip space and back; the inverse drops clip z and solves x, y and w as a 3x3
 * system, since `ToScreen` gives w as the distance.
 */
#include "engine/render/view.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace thornveil {

View View::Flat(Vec2 size) {
    return {Compose({-1, -1, 0}, kNoRotation, {2.0f / size, 0}), size};
}

Vec3 View::ToWorld(Vec3 screen) const {
    const auto xyw = [this](int column) {
        return Vec3(viewProjection[column].x, viewProjection[column].y, viewProjection[column].w);
    };
    // Undoes the division by w: the centre pixel at distance 5 becomes (0, 0, 5).
    const Vec3 clip = Vec3(Vec2(screen) / size * 2.0f - 1.0f, 1) * screen.z;
    return glm::inverse(glm::mat3(xyw(0), xyw(1), xyw(2))) * (clip - xyw(3));
}

float View::PixelsPerUnit(float distance) const {
    const Vec3 up(viewProjection[0].y, viewProjection[1].y, viewProjection[2].y);
    return glm::length(up) * size.y * 0.5f / distance;
}

}  // namespace thornveil
