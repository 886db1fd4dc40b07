#include "motion/gait.hpp"

#include <cmath>
#include <numbers>

#include "motion/easing.hpp"

namespace thornveil::bake {
namespace {

/// Share of its speed over the ground that a foot carries into the air, and has again as it lands.
constexpr float kFollowThrough = 0.6f;
/// Below one, the foot is highest early in its swing: the heel kicks up behind.
constexpr float kLiftSkew = 0.75f;

void MoveFoot(Controls& controls, Channel forward, float phase, float travelPerCycle) {
    const float groundShare = controls[kGaitGroundShare];
    const float stride = travelPerCycle * groundShare;
    if (phase < groundShare) {
        controls[forward] += stride / 2 - travelPerCycle * phase;
        return;
    }
    const float swing = (phase - groundShare) / (1.0f - groundShare);
    const float carried = (travelPerCycle - stride) * kFollowThrough * swing * (1.0f - swing) * (2.0f * swing - 1.0f);
    controls[forward] += stride * (Ease(Easing::Flow, swing) - 0.5f) + carried;
    controls[forward + 1] += controls[kGaitLift] * std::sin(std::pow(swing, kLiftSkew) * std::numbers::pi_v<float>);
}

}  // namespace

void ApplyGait(Controls& controls, float time, float cycleSeconds, float legScale) {
    if (controls[kGaitSpeed] == 0.0f) return;
    const float travelPerCycle = controls[kGaitSpeed] * cycleSeconds / legScale;
    const float phase = time / cycleSeconds;
    MoveFoot(controls, kLeftFootForward, std::fmod(phase, 1.0f), travelPerCycle);
    MoveFoot(controls, kRightFootForward, std::fmod(phase + 0.5f, 1.0f), travelPerCycle);
}

}  // namespace thornveil::bake
