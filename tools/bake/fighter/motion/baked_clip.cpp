#include "motion/baked_clip.hpp"

#include <cmath>

#include "motion/gait.hpp"
#include "motion/pose_solver.hpp"

namespace thornveil::bake {
namespace {

/// A strike crosses half a circle in a twentieth of a second, and is watched in slow motion.
constexpr float kSamplesPerSecond = 120.0f;

/// Of the two quaternions of a rotation, appends the one nearer to the sample before.
void Append(std::vector<Quat>& track, const Quat& rotation) {
    track.push_back(!track.empty() && glm::dot(track.back(), rotation) < 0.0f ? -rotation : rotation);
}

}  // namespace

BakedClip BakeClip(const Skeleton& skeleton, const Timeline& timeline) {
    BakedClip clip{timeline.name, timeline.loops, timeline.events};
    const int spans = static_cast<int>(std::ceil(timeline.Length() * kSamplesPerSecond));
    for (int sample = 0; sample <= spans; ++sample) {
        const float time = timeline.Length() * (static_cast<float>(sample) / static_cast<float>(spans));
        Controls controls = timeline.At(time);
        ApplyGait(controls, time, timeline.Length(), LegScale(skeleton));
        const SolvedPose pose = SolvePose(skeleton, controls);

        clip.times.push_back(time);
        clip.hips.push_back(pose.positions[kHips]);
        for (int bone = kHips; bone < kWeapon; ++bone) {
            const Quat parent = pose.rotations[skeleton[bone].parent];
            Append(clip.rotations[bone], glm::normalize(glm::conjugate(parent) * pose.rotations[bone]));
        }
    }
    return clip;
}

}  // namespace thornveil::bake
