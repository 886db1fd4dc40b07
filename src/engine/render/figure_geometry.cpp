/*
 * Turns one posed mesh into triangles in screen pixels, sorted by which way they wind there. Build
 * writes the body's vertices first, because AddShell offsets those by index and AddTriangles reads
 * positions from the base it is given. The buffers are reused, so each Build replaces the result
 * of the last.
 */
#include "engine/render/figure_geometry.hpp"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace thornveil {
namespace {

/// The shell is set back, so that ink parts a limb from the body but does not clutter every fold and strap.
constexpr float kInkSetbackUnits = 0.085f;

}  // namespace

void FigureGeometry::Build(const FigurePart& part, const View& view) {
    vertices_.clear();
    indices_.clear();

    const View fromMesh{view.viewProjection * part.toWorld, view.size};
    const glm::mat3 turn(part.toWorld);
    for (const PosedMesh::Point& point : part.mesh->Points()) {
        vertices_.push_back({fromMesh.ToScreen(point.position), point.color, Vec4(turn * point.normal, 0)});
    }

    const float facing = glm::determinant(turn) < 0 ? -1 : 1;  // A mirror reverses the winding.
    AddTriangles(*part.mesh, 0, facing);

    if (const float inkWidth = part.material->GetFloat("_InkWidth"); inkWidth > 0 && !vertices_.empty()) {
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        AddShell(part, view, inkWidth);
        // The sign is flipped, so the shell keeps just the triangles that the body left out.
        AddTriangles(*part.mesh, base, -facing);
    }
}

void FigureGeometry::AddShell(const FigurePart& part, const View& view, float inkWidth) {
    // One width serves the whole part, taken at the first vertex's depth, so there must be a
    // vertex.
    const float pixels = inkWidth * view.PixelsPerUnit(vertices_.front().position.z);
    const glm::mat3 toScreen(view.viewProjection * part.toWorld);
    const std::vector<PosedMesh::Point>& points = part.mesh->Points();

    for (std::size_t i = 0; i < points.size(); ++i) {
        // Scaling by the screen's size before normalizing gives a direction in pixels, not one
        // skewed by the aspect ratio.
        const Vec2 outward = Normalized(Vec2(toScreen * points[i].outward) * view.size);
        const Vec3 position = vertices_[i].position + Vec3(outward * pixels, kInkSetbackUnits);
        vertices_.push_back({position, points[i].color, {0, 1, 0, 1}});
    }
}

void FigureGeometry::AddTriangles(const PosedMesh& mesh, std::uint32_t base, float turn) {
    const std::vector<std::uint32_t>& corners = mesh.Indices();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        const std::uint32_t a = base + corners[i], b = base + corners[i + 1], c = base + corners[i + 2];
        const Vec2 ab = vertices_[b].position - vertices_[a].position;
        const Vec2 ac = vertices_[c].position - vertices_[a].position;
        // With ab (1, 0) and ac (0, 1) the product is 1, kept for a turn of 1 and dropped for -1.
        // A triangle without area is dropped either way.
        if ((ab.x * ac.y - ab.y * ac.x) * turn > 0) indices_.insert(indices_.end(), {a, b, c});
    }
}

}  // namespace thornveil
