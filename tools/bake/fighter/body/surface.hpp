#pragma once

#include <array>
#include <vector>

#include "body/weights.hpp"
#include "engine/core/math.hpp"

namespace thornveil::bake {

/// Triangles over shared points. Colours belong to the corners of faces, not to points, so that a sharp change of
/// colour leaves the normals smooth and the ink outline, which is pushed out along them, unbroken.
struct Surface {
    struct Point {
        Vec3 position{};
        Vec3 normal{};
        Weights weights;
    };
    struct Face {
        std::array<int, 3> points{};  ///< The cross product of the edges from the first point faces outward.
        std::array<Vec3, 3> colours{};
    };

    std::vector<Point> points;
    std::vector<Face> faces;

    /// Returns the new point's index.
    int AddPoint(Point point);
    void AddFace(std::array<int, 3> corners, Vec3 colour);
    void Append(const Surface& other);

    /// Gives each point the mean normal of its faces, weighted by the angle that each takes up around it.
    void SmoothNormals();
    void TurnInsideOut();
    /// The outside stays outside under a reflection.
    void Transform(const Mat4& matrix);
};

}  // namespace thornveil::bake
