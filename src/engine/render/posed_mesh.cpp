/*
 * Joins meshes into one point list and one index list, and moves the points to follow a skeleton.
 * The constructor fixes the order of the points, mesh by mesh and vertex by vertex. `Pose` walks
 * the same meshes in that order and starts from their bind vertices, so poses do not add up, and
 * indices and colours stay as built. Both end in `Measure`, which keeps the bounds in step with
 * the points.
 */
#include "engine/render/posed_mesh.hpp"

#include <glm/mat3x3.hpp>

#include "engine/animation/model.hpp"

namespace thornveil {
namespace {

// Positions are rounded to steps of 1/2048 of a unit: 0.5 and 0.5001 give 1024 and 1024.2, both
// cell 1024, and so count as one place.
constexpr float kWeldStepsPerUnit = 2048;
/// Normals whose sum is shorter than this are the two sides of a sheet of cloth, and each keeps its own.
constexpr float kCancelledLength = 0.05f;

/// For each point, the mean of the normals of all points at its place.
std::vector<Vec3> WeldedNormals(const std::vector<PosedMesh::Point>& points) {
    std::vector<std::pair<std::array<int, 3>, std::size_t>> places;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::ivec3 cell(glm::round(points[i].position * kWeldStepsPerUnit));
        places.push_back({{cell.x, cell.y, cell.z}, i});
    }
    // Brings the points of one cell together, so that the loop below meets each place as one run.
    std::ranges::sort(places);

    std::vector<Vec3> welded(points.size());
    for (auto first = places.begin(), end = first; first != places.end(); first = end) {
        Vec3 sum(0);
        for (; end != places.end() && end->first == first->first; ++end) sum += points[end->second].normal;
        const bool isSheet = glm::length(sum) < kCancelledLength;
        for (auto place = first; place != end; ++place) {
            welded[place->second] = isSheet ? points[place->second].normal : Normalized(sum);
        }
    }
    return welded;
}

// The weights must add up to 1: `Pose` drops the fourth coordinate of the moved point, so another
// sum would scale the figure.
Mat4 Blend(const MeshVertex& vertex, std::span<const Mat4> joints) {
    Mat4 blend = joints[vertex.joints[0]] * vertex.weights[0];
    for (int i = 1; i < 4; ++i) {
        if (vertex.weights[i] > 0) blend += joints[vertex.joints[i]] * vertex.weights[i];
    }
    return blend;
}

}  // namespace

PosedMesh::PosedMesh(std::span<const Mesh> meshes) : meshes_(meshes) {
    for (const Mesh& mesh : meshes) {
        const auto base = static_cast<std::uint32_t>(points_.size());
        const Vec4 tint(mesh.color.r, mesh.color.g, mesh.color.b, mesh.color.a);
        for (const MeshVertex& v : mesh.vertices) points_.push_back({v.position, v.normal, {}, v.color * tint});
        // Indices count from their own mesh's first vertex: after a mesh of 100 vertices, index 3
        // becomes 103.
        for (const std::uint32_t index : mesh.indices) indices_.push_back(base + index);
    }
    bindOutward_ = WeldedNormals(points_);
    for (std::size_t i = 0; i < points_.size(); ++i) points_[i].outward = bindOutward_[i];
    Measure();
}

void PosedMesh::Pose(std::span<const Mat4> joints) {
    std::size_t index = 0;
    for (const Mesh& mesh : meshes_) {
        for (const MeshVertex& vertex : mesh.vertices) {
            const Mat4 move = Blend(vertex, joints);
            // The 3x3 part leaves out the translation, which must not change a direction.
            const glm::mat3 turn(move);
            Point& point = points_[index];
            point.position = move * Vec4(vertex.position, 1);
            point.normal = turn * vertex.normal;
            point.outward = turn * bindOutward_[index++];
        }
    }
    Measure();
}

void PosedMesh::Measure() {
    min_ = max_ = points_.empty() ? Vec3(0) : points_.front().position;
    for (const Point& point : points_) {
        min_ = glm::min(min_, point.position);
        max_ = glm::max(max_, point.position);
    }
}

}  // namespace thornveil
