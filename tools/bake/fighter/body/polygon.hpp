#pragma once

#include <array>
#include <vector>

#include "engine/core/math.hpp"

namespace thornveil::bake {

/// Positive when `point` lies to the left of the line from `from` to `to`: twice the area of the three.
inline float LeftOf(Vec2 from, Vec2 to, Vec2 point) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

bool IsAnticlockwise(const std::vector<Vec2>& outline);

/// Cuts an outline, hollow in places or not, into anticlockwise triangles of its corners' indices.
/// Throws `std::invalid_argument` when it crosses itself.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace thornveil::bake
