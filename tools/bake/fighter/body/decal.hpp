#pragma once

#include <vector>

#include "body/surface.hpp"

namespace thornveil::bake {

/// An outline painted onto a surface from one direction: an eye, a lapel, the device on a shield.
struct Decal {
    std::vector<Vec2> outline;
    /// Takes a point of the surface to the painter's view: x and y as in the outline, z toward the painter.
    Mat4 view{1};
    Vec3 colour{};
    float lift = 0;  ///< How far it floats above the surface, so that later coats cover earlier ones.

    /// The pieces of the faces that the painter sees within the outline. They bend and shade as the surface does.
    Surface Build(const Surface& canvas) const;
};

}  // namespace thornveil::bake
