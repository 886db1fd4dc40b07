#include "motion/baked_clip.hpp"

#include <algorithm>
#include <cmath>

#include "motion/gait.hpp"
#include "motion/pose_solver.hpp"

namespace thornveil::bake {
namespace {

/// A strike crosses half a circle in a twentieth of a second, and is watched in slow motion.
constexpr float kSamplesPerSecond = 120.0f;
/// Between two samples that far apart, a bone that is blended in play would cut the corner: a blade swept past the
/// floor would dip into it. Such spans are halved, a few times over.
constexpr float kWidestTurnDegrees = 6.0f;
constexpr int kHalvings = 3;

/// Of the two quaternions of a rotation, appends the one nearer to the sample before.
void Append(std::vector<Quat>& track, const Quat& rotation) {
    track.push_back(!track.empty() && glm::dot(track.back(), rotation) < 0.0f ? -rotation : rotation);
}

struct Sample {
    float time = 0.0f;
    SolvedPose pose;
};

float WidestTurn(const SolvedPose& from, const SolvedPose& to) {
    float widest = 0.0f;
    for (int bone = kHips; bone < kHumanoidBoneCount; ++bone) {
        const float cosine = std::min(std::abs(glm::dot(from.rotations[bone], to.rotations[bone])), 1.0f);
        widest = std::max(widest, 2.0f * std::acos(cosine) * kDegreesPerRadian);
    }
    return widest;
}

}  // namespace

BakedClip BakeClip(const Skeleton& skeleton, const Timeline& timeline, const Outline* outline) {
    const auto solve = [&](float time) {
        Controls controls = timeline.At(time);
        ApplyGait(controls, time, timeline.Length(), LegScale(skeleton));
        return Sample{time, SolvePose(skeleton, controls, outline)};
    };
    std::vector<Sample> samples;
    const int spans = static_cast<int>(std::ceil(timeline.Length() * kSamplesPerSecond));
    for (int sample = 0; sample <= spans; ++sample) {
        samples.push_back(solve(timeline.Length() * (static_cast<float>(sample) / static_cast<float>(spans))));
    }
    for (int halving = 0; halving < kHalvings; ++halving) {
        std::vector<Sample> finer{samples.front()};
        for (size_t i = 1; i < samples.size(); ++i) {
            if (WidestTurn(samples[i - 1].pose, samples[i].pose) > kWidestTurnDegrees) {
                finer.push_back(solve((samples[i - 1].time + samples[i].time) / 2.0f));
            }
            finer.push_back(samples[i]);
        }
        samples = std::move(finer);
    }

    BakedClip clip{timeline.name, timeline.loops, timeline.events};
    for (const auto& [time, pose] : samples) {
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
