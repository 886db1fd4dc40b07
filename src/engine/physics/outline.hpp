#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.hpp"

namespace thornveil {

/// A convex piece of a collider: a circle (one point and a radius), a line (two points) or a box (four).
struct Piece {
    std::array<Vec2, 4> points{};
    int count = 0;
    float radius = 0;

    static Piece Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Piece Line(Vec2 from, Vec2 to) { return {{from, to}, 2}; }
    static Piece Box(Vec2 centre, Vec2 size);

    /// Turned about the origin, then moved.
    Piece Placed(Vec2 position, float radians = 0) const;
    bool operator==(const Piece&) const = default;
};

using Outline = std::vector<Piece>;

/// The shortest way from one piece to another.
struct Gap {
    float distance = 0;  ///< Zero or less when they overlap.
    Vec2 point{0};       ///< On the second piece.
    Vec2 normal{0};      ///< Of the second piece there.
};

Gap GapBetween(const Piece& first, const Piece& second);
bool Overlap(const Piece& piece, const Outline& outline);

/// Where `moving` first touches `target` on its way along the unit vector `direction`; the gap's distance is how far
/// it got. One that overlaps from the start has got nowhere.
std::optional<Gap> Sweep(const Piece& moving, Vec2 direction, float length, const Piece& target);

}  // namespace thornveil
