#pragma once

#include <array>
#include <vector>

#include "body.hpp"
#include "motion/controls.hpp"
#include "skeleton.hpp"

namespace thornveil::bake {

/// Where the humanoid bones are, in the model's space.
struct SolvedPose {
    std::array<Vec3, kHumanoidBoneCount> positions;
    std::array<Quat, kHumanoidBoneCount> rotations;
};

/// The surface of a body, skinned as play skins it, filed under the bone that carries most of each point. Cloth is left
/// out: it keeps out of the floor in play.
struct Outline {
    struct Point {
        std::vector<int> bones;
        std::vector<float> weights;
        std::vector<Vec3> offsets;  ///< From each bone, in its space.
    };
    std::array<std::vector<Point>, kHumanoidBoneCount> points;
};

Outline OutlineOf(const Body& body);

/// How much longer this skeleton's legs are than those that poses are written for.
float LegScale(const Skeleton& skeleton);

/// Fits the skeleton to the controls. What cannot be reached gives way: the hips sink until both feet are in reach,
/// the weapon comes in until both hands are on it, and body and blade stay above the floor. With an outline, its whole
/// surface does: a foot rises, the weapon tilts up and the free hand lifts, and whatever still lies too low lifts the
/// whole body.
SolvedPose SolvePose(const Skeleton& skeleton, const Controls& controls, const Outline* outline = nullptr);

}  // namespace thornveil::bake
