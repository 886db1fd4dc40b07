#pragma once

#include "engine/core/math.hpp"

namespace thornveil::bake {

/// Which way the lower bone of a hanging limb swings: a shin backward, a forearm forward.
enum class Bends { Backward, Forward };

/// In the model's space, for bones that hang straight down when unrotated.
struct LimbRotations {
    Quat upper;
    Quat lower;
};

/// Bends a limb about its hinge so that its end lies `span` from its root, or as near as it reaches, with the middle
/// joint pointing toward `pole`.
LimbRotations SolveTwoBones(const Vec3& span, float upperLength, float lowerLength, const Vec3& pole, Bends bends);

}  // namespace thornveil::bake
