/*
 * Cuts the part of a surface that lies within a flat outline and lifts it off as a thin coat of
 * paint. The outline is first split into convex stencils; each face turned toward the painter is
 * then clipped against the edges of each stencil in turn. Cut points get blended positions,
 * normals and bone weights, so the paint moves with the skin beneath it.
 */
#include "body/decal.hpp"

#include "body/polygon.hpp"

namespace thornveil::bake {
namespace {

using Piece = std::vector<Surface::Point>;

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kSliverArea = 1e-7f;

Surface::Point Between(const Surface::Point& a, const Surface::Point& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), Blend(a.weights, b.weights, t)};
}

/// What of a piece the painter sees to the left of a line.
Piece Clip(const Piece& piece, const Mat4& view, Vec2 from, Vec2 to) {
    const auto side = [&](const Surface::Point& point) { return LeftOf(from, to, view * Vec4(point.position, 1)); };
    // Walks round the piece, keeping the corners on or left of the line and adding a point
    // wherever an edge crosses it. A piece wholly to the right comes back empty, and an empty one
    // stays empty.
    Piece kept;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Surface::Point& next = piece[(i + 1) % piece.size()];
        const float here = side(piece[i]), there = side(next);
        if (here >= 0) kept.push_back(piece[i]);
        // The signs differ here, so the divisor cannot be 0. With distances 3 and -1 the cut lies
        // at 3 / 4 of the way.
        if ((here >= 0) != (there >= 0)) kept.push_back(Between(piece[i], next, here / (here - there)));
    }
    return kept;
}

Vec3 Outward(const Surface::Point& a, const Surface::Point& b, const Surface::Point& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

bool IsConvex(const std::vector<Vec2>& outline) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // A negative value is a turn to the right, which an anticlockwise convex outline never
        // makes. Corners in a straight line pass.
        if (LeftOf(outline[i], outline[(i + 1) % outline.size()], outline[(i + 2) % outline.size()]) < 0) return false;
    }
    return true;
}

/// Anticlockwise convex outlines that cover the given one. Each cut costs triangles, so a convex one stays whole.
std::vector<std::vector<Vec2>> Stencils(const std::vector<Vec2>& outline) {
    const auto turned = IsAnticlockwise(outline) ? outline : std::vector(outline.rbegin(), outline.rend());
    if (IsConvex(turned)) return {turned};
    std::vector<std::vector<Vec2>> stencils;
    for (const auto& [a, b, c] : Triangulate(outline)) stencils.push_back({outline[a], outline[b], outline[c]});
    return stencils;
}

void AddPiece(const Decal& decal, const Piece& piece, Surface& paint) {
    const int first = static_cast<int>(paint.points.size());
    for (const Surface::Point& point : piece) {
        // Blended normals are shorter than 1, so they are made whole again before they set the
        // lift.
        const Vec3 normal = glm::normalize(point.normal);
        paint.AddPoint({point.position + normal * decal.lift, normal, point.weights});
    }
    // A triangle cut by straight lines stays convex, so a fan from its first point fills it. A
    // corner lying exactly on a cut can be added twice, and the empty triangle this makes is
    // skipped.
    for (int i = 1; i + 1 < static_cast<int>(piece.size()); ++i) {
        if (glm::length(Outward(piece[0], piece[i], piece[i + 1])) < kSliverArea) continue;
        paint.AddFace({first, first + i, first + i + 1}, decal.colour);
    }
}

}  // namespace

Surface Decal::Build(const Surface& canvas) const {
    Surface paint;
    for (const std::vector<Vec2>& stencil : Stencils(outline)) {
        for (const Surface::Face& face : canvas.faces) {
            Piece piece;
            for (const int index : face.points) piece.push_back(canvas.points[index]);
            // The 0 in the fourth place turns the direction without moving it. Faces that look
            // away from the painter, or are seen edge-on, get no paint.
            if ((view * Vec4(Outward(piece[0], piece[1], piece[2]), 0)).z <= 0) continue;
            for (std::size_t i = 0; i < stencil.size(); ++i) {
                piece = Clip(piece, view, stencil[i], stencil[(i + 1) % stencil.size()]);
            }
            AddPiece(*this, piece, paint);
        }
    }
    return paint;
}

}  // namespace thornveil::bake
