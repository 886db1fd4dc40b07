#include "motion/timeline.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace thornveil::bake {
namespace {

constexpr float kOverlapFadeSeconds = 0.08f;
constexpr float kStepLiftPerLength = 0.25f;
constexpr float kHighestStep = 0.12f;

/// Seconds by which a channel runs ahead of the weapon.
float Lead(int channel) {
    switch (channel) {
        case kHipsForward:
        case kHipsHeight: return 0.016f;
        case kLean:
        case kTwist: return 0.008f;
        case kOffAngle:
        case kOffReach: return -0.016f;
        case kNod: return -0.03f;
        default: return 0.0f;
    }
}

/// The overlap fades toward both ends of a clip that plays once, so that it starts and ends exactly on its keys.
float ShiftedTime(const Timeline& timeline, float time, float lead) {
    const float length = timeline.Length();
    if (timeline.loops) return std::fmod(time + lead + length, length);
    return time + lead * std::clamp(std::min(time, length - time) / kOverlapFadeSeconds, 0.0f, 1.0f);
}

/// The index of the key that the motion is heading for.
std::size_t NextKey(const Timeline& timeline, float time) {
    const auto& keys = timeline.keys;
    return std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, time, {}, &Key::time) - keys.begin();
}

float ShareOfSpan(const Key& from, const Key& to, float time) {
    return std::clamp((time - from.time) / (to.time - from.time), 0.0f, 1.0f);
}

float SlopeInto(const Timeline& timeline, std::size_t key, int channel) {
    const Key& from = timeline.keys[key - 1];
    const Key& to = timeline.keys[key];
    return (to.controls[channel] - from.controls[channel]) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, and zero at a turning point: such a spline cannot overshoot.
float SlopeThrough(const Timeline& timeline, std::size_t key, int channel) {
    const std::size_t last = timeline.keys.size() - 1;
    const bool atEnd = key == 0 || key == last;
    if (atEnd && !timeline.loops) return 0.0f;
    const float before = SlopeInto(timeline, atEnd ? last : key, channel);
    const float after = SlopeInto(timeline, atEnd ? 1 : key + 1, channel);
    return before * after > 0.0f ? 2.0f * before * after / (before + after) : 0.0f;
}

bool IsWeight(int channel) {
    return channel == kTouchWeight || channel == kHiltWeight || channel == kShieldWeight;
}

/// Feet stop dead where they land, and a hand cannot be more than on the hilt.
bool MayOvershoot(int channel) {
    return !IsWeight(channel) && (channel < kLeftFootForward || channel > kRightFootPitch);
}

float Value(const Timeline& timeline, int channel, float time) {
    const std::size_t next = NextKey(timeline, time);
    const Key& from = timeline.keys[next - 1];
    const Key& to = timeline.keys[next];
    const float share = ShareOfSpan(from, to, time);
    const float eased = MayOvershoot(channel) ? Ease(to.easing, share) : std::clamp(Ease(to.easing, share), 0.0f, 1.0f);
    const float value = std::lerp(from.controls[channel], to.controls[channel], eased);
    if (to.easing != Easing::Flow) return value;

    const float left = 1.0f - share;
    const float carried =
        left * SlopeThrough(timeline, next - 1, channel) - share * SlopeThrough(timeline, next, channel);
    return value + (to.time - from.time) * share * left * carried;
}

/// How high a foot rises on its way from one place on the floor to another.
float StepHeight(const Timeline& timeline, Channel forward, float time) {
    const std::size_t next = NextKey(timeline, time);
    const Key& from = timeline.keys[next - 1];
    const Key& to = timeline.keys[next];
    const int height = forward + 1;
    if (to.slides || from.controls[height] > 0.0f || to.controls[height] > 0.0f) return 0.0f;

    const float stride = std::abs(to.controls[forward] - from.controls[forward]);
    const float progress = std::clamp(Ease(to.easing, ShareOfSpan(from, to, time)), 0.0f, 1.0f);
    return std::min(stride * kStepLiftPerLength, kHighestStep) * std::sin(progress * std::numbers::pi_v<float>);
}

}  // namespace

Controls Timeline::At(float time) const {
    Controls controls{};
    for (int channel = 0; channel < kChannelCount; ++channel) {
        controls[channel] = Value(*this, channel, ShiftedTime(*this, time, Lead(channel)));
    }
    controls[kLeftFootHeight] += StepHeight(*this, kLeftFootForward, time);
    controls[kRightFootHeight] += StepHeight(*this, kRightFootForward, time);
    return controls;
}

}  // namespace thornveil::bake
