/*
 * Holds a rectangle as two corners and does the arithmetic on it. An empty one is allowed and may
 * have `min` beyond `max`, so callers test `IsEmpty` before they trust a size.
 */
#pragma once

#include <limits>

#include "engine/core/math.hpp"

namespace thornveil {

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    /// The empty rectangle that `Include` grows from.
    static Rect Nothing() {
        constexpr float kHuge = std::numeric_limits<float>::max();
        // Inside out, so that the first `Include` sets both corners to its point.
        return {Vec2(kHuge), Vec2(-kHuge)};
    }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    // Zero width or height counts as empty, and so does NaN, as the comparison is negated.
    // Rectangles that only share an edge therefore do not overlap.
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }

    void Include(Vec2 point) { *this = {glm::min(min, point), glm::max(max, point)}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace thornveil
