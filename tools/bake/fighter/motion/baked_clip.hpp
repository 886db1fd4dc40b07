#pragma once

#include <array>
#include <string>
#include <vector>

#include "motion/pose_solver.hpp"
#include "motion/timeline.hpp"
#include "skeleton.hpp"

namespace thornveil::bake {

/// A clip as samples of the bones, each relative to its parent.
struct BakedClip {
    std::string name;
    bool loops = false;
    std::vector<TimedEvent> events;
    std::vector<float> times;
    std::vector<Vec3> hips;
    std::array<std::vector<Quat>, kHumanoidBoneCount> rotations;
};

/// Solved often enough that blending between samples stays true to the clip. With an outline, the whole surface keeps
/// out of the floor.
BakedClip BakeClip(const Skeleton& skeleton, const Timeline& timeline, const Outline* outline = nullptr);

}  // namespace thornveil::bake
