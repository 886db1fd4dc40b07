#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/figure.hpp"

namespace thornveil {

/// The triangles of one part of a figure as the camera sees them: the body's that face it and, when the material has
/// an "_InkWidth", a shell of those that face away, pushed outward by that much.
class FigureGeometry {
public:
    struct Vertex {
        Vec3 position{0};  ///< The screen pixel, and the distance from the camera.
        Vec4 color{1};
        Vec4 normal{0};  ///< In the world; w is 1 on the shell.
    };

    void Build(const FigurePart& part, const View& view);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }

private:
    void AddShell(const FigurePart& part, const View& view, float inkWidth);
    /// Adds the mesh's triangles over the vertices from `base` on that wind the way of `turn`'s sign.
    void AddTriangles(const PosedMesh& mesh, std::uint32_t base, float turn);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace thornveil
