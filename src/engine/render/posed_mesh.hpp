#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace thornveil {

struct Mesh;

/// Meshes in one pose, joined into one list of triangles. Posing on the processor lets a held pose without cloth cost
/// nothing.
class PosedMesh {
public:
    struct Point {
        Vec3 position{0};
        Vec3 normal{0};
        Vec3 outward{0};  ///< Shared by all points at one place, so that the ink shell stays closed at hard edges.
        Vec4 color{1};
    };

    /// In their bind pose. The meshes must outlive this.
    explicit PosedMesh(std::span<const Mesh> meshes);

    void Pose(std::span<const Mat4> joints);

    const std::vector<Point>& Points() const { return points_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    Vec3 Min() const { return min_; }
    Vec3 Max() const { return max_; }

private:
    void Measure();

    std::span<const Mesh> meshes_;
    std::vector<Vec3> bindOutward_;
    std::vector<Point> points_;
    std::vector<std::uint32_t> indices_;
    Vec3 min_{0};
    Vec3 max_{0};
};

}  // namespace thornveil
