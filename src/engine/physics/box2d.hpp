#pragma once

#include <box2d/box2d.h>

#include "engine/core/math.hpp"

// For the source files of this room only.

namespace thornveil {

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2D(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace thornveil
