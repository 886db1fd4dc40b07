#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace thornveil {

/// Where a bone is, relative to its parent.
struct BonePose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

/// One entry for each bone of a model, in the model's order.
using Pose = std::vector<BonePose>;

/// Interpolates the short way round. Cheaper than a slerp, and no eye can tell them apart between nearby poses.
Quat BlendRotations(const Quat& from, const Quat& to, float weight);

/// Moves `pose` toward `other` by `weight`.
void BlendInto(Pose& pose, const Pose& other, float weight);

}  // namespace thornveil
