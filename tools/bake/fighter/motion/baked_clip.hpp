#pragma once

#include <array>
#include <string>
#include <vector>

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

BakedClip BakeClip(const Skeleton& skeleton, const Timeline& timeline);

}  // namespace thornveil::bake
