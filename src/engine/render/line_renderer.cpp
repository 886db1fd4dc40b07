/*
 * Builds one quad between each two neighbouring points and submits them all in one call.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace thornveil {

bool LineRenderer::Submit(DrawList& list) {
    if (positions.size() < 2) return false;
    const std::size_t last = positions.size() - 1;
    const auto edge = [&](std::size_t i, float v) {
        // The direction runs from the point before to the point after, so both quads at a bend
        // share one edge; the ends use their single neighbour.
        const Vec2 along = Normalized(Vec2(positions[std::min(i + 1, last)] - positions[i == 0 ? 0 : i - 1]));
        const Vec3 across = Vec3(along.y, -along.x, 0) * width;
        return Vertex{positions[i] + across * (v - 0.5f), {static_cast<float>(i) / static_cast<float>(last), v}, color};
    };

    std::vector<Vertex> quads;
    for (std::size_t i = 0; i < last; ++i) {
        quads.insert(quads.end(), {edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
    }
    return list.AddWorld({SharedMaterial()}, quads, sortingOrder, positions.front().z);
}

}  // namespace thornveil
