#pragma once

#include <optional>
#include <vector>

#include "body/surface.hpp"

namespace thornveil::bake {

/// One cross-section of a loft. A ring of no size is a tip.
struct Ring {
    Vec3 centre{};
    Vec2 radii{};    ///< Half the width (across the body) and half the depth.
    float tilt = 0;  ///< Degrees by which the front is raised.
    Vec3 colour{};   ///< From this ring to the next.
    Weights weights;
};

/// A skin stretched over rings: a limb, a robe, a horn, a blade. Angles round a ring are in degrees, 0 at the front
/// and 90 on the right.
struct Loft {
    struct Stripe {
        float from = 0;
        float to = 0;
        Vec3 colour{};
    };

    std::vector<Ring> rings;
    /// What every ring lies square to; with none, each lies square to the path through the centres.
    std::optional<Vec3> axis;
    int sides = 8;
    int steps = 1;  ///< Rows from one ring to the next, along a curve through them all.
    Vec2 arc{0, 360};
    float squareness = 2;  ///< 1 is a diamond, 2 an ellipse, 4 nearly a box.
    float pleats = 0;      ///< Depth of the folds at the last ring, as a share of its radius.
    float ragged = 0;      ///< Length of the tatters that hang from the last ring.
    float teeth = 0;       ///< The same, but all alike.
    bool fade = false;     ///< Colours run into each other from ring to ring.
    std::vector<Stripe> stripes;
    /// Makes it a sheet with open ends and an inside of this colour; without, the ends are capped.
    std::optional<Vec3> lining;

    Surface Build() const;
};

}  // namespace thornveil::bake
