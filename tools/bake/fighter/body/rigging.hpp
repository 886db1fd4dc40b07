#pragma once

#include "body/surface.hpp"
#include "skeleton.hpp"

namespace thornveil::bake {

/// A place on the skeleton at rest, and the bones that move whatever is modelled there.
struct Anchor {
    Vec3 position{};
    Quat rotation{1, 0, 0, 0};
    Weights weights;

    Mat4 Matrix() const;
};

/// At a bone's joint, moved by that bone alone.
Anchor AnchorOn(const Skeleton& skeleton, int bone);

/// At a share of the way along a bone (or of the blade), moved also by a neighbour when near their joint.
Anchor AnchorAlong(const Skeleton& skeleton, int bone, float share);

/// Hands a skirt over from the hips to the leg on each side, by `amount` at most, so that it spreads with a stride.
void DrapeOverLegs(const Skeleton& skeleton, float amount, Surface& surface);

/// The same surface on the other side of the body, moved by the bones of that side.
Surface Mirrored(const Skeleton& skeleton, Surface surface);

}  // namespace thornveil::bake
