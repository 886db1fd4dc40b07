/*
 * Turns an outline into a closed, bevelled solid. The outline itself becomes a rim at x = 0, and
 * an inset copy on each side, half the thickness away, becomes a flat joined to the rim by a strip
 * of bevel.
 */
#include "body/plate.hpp"

#include <algorithm>

#include "body/polygon.hpp"

namespace thornveil::bake {
namespace {

/// Keeps the inset corner of a sharp point from shooting through the far side.
constexpr float kLongestMitre = 2.5f;

// Expects an anticlockwise outline whose neighbouring corners differ. Each corner moves along its
// mitre by distance / cos(half the turn): at a right angle, 0.01 becomes about 0.014.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
    const auto inward = [](Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); };
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 mitre = glm::normalize(before + inward(outline[i], outline[(i + 1) % outline.size()]));
        inset.push_back(outline[i] + mitre * distance * std::min(1 / glm::dot(mitre, before), kLongestMitre));
    }
    return inset;
}

}  // namespace

Surface Plate::Build() const {
    std::vector<Vec2> edge = outline;
    if (!IsAnticlockwise(edge)) std::ranges::reverse(edge);
    const int count = static_cast<int>(edge.size());

    Surface surface;
    for (const Vec2 corner : edge) surface.AddPoint({{0, corner.y, corner.x}, {}, weights});
    for (const float side : {-1.f, 1.f}) {
        const int flat = static_cast<int>(surface.points.size());
        const auto addFace = [&](int a, int b, int c, Vec3 paint) {
            // Anticlockwise corners, with x laid along z, face -x; the +x side needs them swapped
            // to face outward.
            surface.AddFace(side < 0 ? std::array{a, b, c} : std::array{a, c, b}, paint);
        };
        for (const Vec2 corner : Inset(edge, bevel)) {
            surface.AddPoint({{side * thickness / 2, corner.y, corner.x}, {}, weights});
        }
        // The inset keeps the rim's indices, so triangles cut from the rim fit both flats.
        for (const auto& [a, b, c] : Triangulate(edge)) addFace(flat + a, flat + b, flat + c, colour);
        for (int i = 0; i < count; ++i) {
            const int next = (i + 1) % count;
            addFace(i, next, flat + next, bevelColour);
            addFace(i, flat + next, flat + i, bevelColour);
        }
    }
    surface.SmoothNormals();
    return surface;
}

}  // namespace thornveil::bake
