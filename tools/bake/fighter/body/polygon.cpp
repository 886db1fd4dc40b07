/*
 * Cuts polygons into triangles by clipping ears: a corner that bulges outward and holds no other
 * corner is cut off, and the search repeats on what is left.
 */
#include "body/polygon.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace thornveil::bake {
namespace {

// Indices wrap round, so the first and last corners are neighbours.
std::array<int, 3> CornerAt(const std::vector<int>& left, std::size_t i) {
    return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
}

/// The corner that can be cut off with the shortest cut, which keeps slivers out of the result.
std::size_t BestEar(const std::vector<Vec2>& outline, const std::vector<int>& left) {
    std::optional<std::size_t> best;
    float shortest = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::array<int, 3> corner = CornerAt(left, i);
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        const bool holdsAnother = std::ranges::any_of(left, [&](int other) {
            const Vec2 point = outline[other];
            return LeftOf(a, b, point) > 0 && LeftOf(b, c, point) > 0 && LeftOf(c, a, point) > 0;
        });
        // Hollow corners are passed over, but one on a straight line gives 0 and may still be cut.
        if (LeftOf(a, b, c) < 0 || holdsAnother || (best && glm::distance(a, c) >= shortest)) continue;
        best = i;
        shortest = glm::distance(a, c);
    }
    if (!best) throw std::invalid_argument("the outline crosses itself");
    return *best;
}

}  // namespace

// Sums signed triangles fanned out from the first corner, so hollow parts cancel out. No area
// counts as clockwise.
bool IsAnticlockwise(const std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) area += LeftOf(outline[0], outline[i], outline[i + 1]);
    return area > 0;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // Reversing the indices rather than the points lets the triangles still refer to the caller's
    // outline.
    if (!IsAnticlockwise(outline)) std::ranges::reverse(left);

    std::vector<std::array<int, 3>> triangles;
    // Each pass removes one corner, so five corners give three triangles and fewer than three give
    // none.
    while (left.size() >= 3) {
        const std::size_t ear = BestEar(outline, left);
        triangles.push_back(CornerAt(left, ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace thornveil::bake
