#pragma once

#include <vector>

#include "engine/animation/rig.hpp"
#include "engine/render/rect.hpp"

namespace thornveil::playtest {

/// Where a fighter and its blade go in one clip, found by posing the rig.
class ClipSurvey {
public:
    static constexpr int kSamplesPerSecond = 240;

    struct Sample {
        float time = 0;
        Vec3 tip{0};
        float travel = 0;  ///< Units that the fastest bone has covered so far.
    };

    ClipSurvey(Rig& rig, const Clip& clip);

    const std::vector<Sample>& Samples() const { return samples_; }
    /// Around every bone and the blade, seen from the camera.
    const Rect& Bounds() const { return bounds_; }
    float Travel() const { return samples_.back().travel; }

    /// `count` moments in order: the start, the events, the end, and the rest crowded where the motion is fast.
    std::vector<float> ChooseMoments(size_t count) const;

private:
    const Clip& clip_;
    std::vector<Sample> samples_;
    Rect bounds_ = Rect::Nothing();
};

}  // namespace thornveil::playtest
