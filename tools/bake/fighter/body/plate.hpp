#pragma once

#include <vector>

#include "body/surface.hpp"

namespace thornveil::bake {

/// A flat piece cut to an outline and bevelled to an edge all round: an axe head, a crest, a nose.
/// It is built as seen from the right, with the outline's x along +z and its thickness along x.
struct Plate {
    std::vector<Vec2> outline;
    float thickness = 0.02f;
    float bevel = 0.01f;  ///< How far in from the outline the full thickness is reached.
    Vec3 colour{};
    Vec3 bevelColour{};
    Weights weights;

    Surface Build() const;
};

}  // namespace thornveil::bake
