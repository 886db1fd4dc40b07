/*
 * Projects triangles onto a square grid and keeps the surface with the least depth at each pixel.
 * Draw turns every three indices into corners in pixel space, and Fill blends the corners over the
 * pixels that they enclose. Meshes drawn one after another share the same fragments, so their
 * order matters only where depths tie.
 */
#include "rasteriser.hpp"

#include <algorithm>

#include "body/polygon.hpp"

namespace thornveil::bake {

Rasteriser::Rasteriser(int size) : size_(size), fragments_(static_cast<std::size_t>(size) * size) {}

void Rasteriser::Draw(const Mesh& mesh, const Mat4& view) {
    const auto corner = [&](std::size_t index) {
        const std::uint32_t vertex = mesh.indices[index];
        const Vec3 seen = view * Vec4(mesh.positions[vertex], 1);
        // Flips y, since rows count from the top: at a size of 768, (0, 0) lands on (384, 384) and
        // (-1, 1) on (0, 0).
        const Vec2 pixel = (Vec2(seen.x, -seen.y) + 1.f) * static_cast<float>(size_) / 2.f;
        return Corner{pixel, {seen.z, view * Vec4(mesh.normals[vertex], 0), mesh.colours[vertex]}};
    };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) Fill(corner(i), corner(i + 1), corner(i + 2));
}

const Fragment& Rasteriser::At(int x, int y) const {
    return fragments_[std::clamp(y, 0, size_ - 1) * size_ + std::clamp(x, 0, size_ - 1)];
}

void Rasteriser::Fill(const Corner& a, const Corner& b, const Corner& c) {
    const float area = LeftOf(a.pixel, b.pixel, c.pixel);
    if (area <= 0) return;  // It faces away.

    const glm::ivec2 low = glm::max(glm::min(a.pixel, glm::min(b.pixel, c.pixel)), 0.f);
    const glm::ivec2 high = glm::min(glm::max(a.pixel, glm::max(b.pixel, c.pixel)), static_cast<float>(size_ - 1));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            // Each corner's share is the area of the triangle opposite it, so the three add up to
            // 1, and a negative one means that the pixel's centre lies outside.
            const Vec3 share =
                Vec3(LeftOf(b.pixel, c.pixel, at), LeftOf(c.pixel, a.pixel, at), LeftOf(a.pixel, b.pixel, at)) / area;
            if (share.x < 0 || share.y < 0 || share.z < 0) continue;

            const auto mixed = [&](auto field) {
                return a.fragment.*field * share.x + b.fragment.*field * share.y + c.fragment.*field * share.z;
            };
            Fragment& nearest = fragments_[y * size_ + x];
            if (mixed(&Fragment::depth) >= nearest.depth) continue;
            nearest = {mixed(&Fragment::depth), glm::normalize(mixed(&Fragment::normal)), mixed(&Fragment::colour)};
        }
    }
}

}  // namespace thornveil::bake
