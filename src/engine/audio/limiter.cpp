#include "engine/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_data.hpp"

namespace thornveil {
namespace {

constexpr float kReleaseSeconds = 0.08f;  // Slower pumps less; faster gives the loudness back sooner.

}  // namespace

Limiter::Limiter(float ceiling)
    : ceiling_(ceiling), releasePerFrame_(1 - std::exp(-1 / (kReleaseSeconds * kSampleRate))) {
    needed_.fill(1);
    held_.fill(1);
}

void Limiter::Process(float* stereo, std::size_t frames) {
    for (std::size_t frame = 0; frame < frames; ++frame, stereo += 2) {
        const float peak = std::max(peaks_[0].Push(stereo[0]), peaks_[1].Push(stereo[1]));
        needed_[at_] = peak > ceiling_ ? ceiling_ / peak : 1;

        // Every frame within the look-ahead of a peak is held to its gain, and the average of those gains, which
        // reaches it exactly when the peak goes out, smooths the way down.
        const float lowest = *std::ranges::min_element(needed_);
        released_ = std::min(lowest, released_ + (1 - released_) * releasePerFrame_);
        heldSum_ += released_ - held_[at_];
        held_[at_] = released_;
        at_ = (at_ + 1) % kLookAhead;
        const float gain = std::min(1.0f, static_cast<float>(heldSum_ / kLookAhead));

        float* waiting = &delayed_[2 * delayedAt_];
        const float left = stereo[0], right = stereo[1];
        stereo[0] = waiting[0] * gain;
        stereo[1] = waiting[1] * gain;
        waiting[0] = left;
        waiting[1] = right;
        delayedAt_ = (delayedAt_ + 1) % kLatency;
    }
}

}  // namespace thornveil
