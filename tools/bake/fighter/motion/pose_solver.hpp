#pragma once

#include <array>

#include "motion/controls.hpp"
#include "skeleton.hpp"

namespace thornveil::bake {

/// Where the humanoid bones are, in the model's space.
struct SolvedPose {
    std::array<Vec3, kHumanoidBoneCount> positions;
    std::array<Quat, kHumanoidBoneCount> rotations;
};

/// How much longer this skeleton's legs are than those that poses are written for.
float LegScale(const Skeleton& skeleton);

/// Fits the skeleton to the controls. What cannot be reached gives way: the hips sink until both feet are in reach,
/// the weapon comes in until both hands are on it, and body and blade stay above the floor.
SolvedPose SolvePose(const Skeleton& skeleton, const Controls& controls);

}  // namespace thornveil::bake
