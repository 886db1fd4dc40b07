#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/audio/true_peak.hpp"

namespace thornveil {

/// Holds stereo under a ceiling between the samples too. It looks ahead, so that it turns a peak down smoothly before
/// it comes, and lets go slowly; everything it passes is late by `kLatency` frames.
class Limiter {
public:
    static constexpr std::size_t kLookAhead = 64;  // Frames: 1.5 ms, shorter than the attack of any blow.
    static constexpr std::size_t kLatency = TruePeak::kDelay + kLookAhead - 1;

    /// `ceiling` as a level, such as 0.86 for -1.3 dB.
    explicit Limiter(float ceiling);

    /// In place, `frames` stereo frames, interleaved.
    void Process(float* stereo, std::size_t frames);

private:
    float ceiling_;
    float releasePerFrame_;
    std::array<TruePeak, 2> peaks_;
    std::vector<float> delayed_ = std::vector<float>(2 * kLatency);  ///< Stereo frames waiting to go out.
    std::array<float, kLookAhead> needed_{};                         ///< The gains that the latest peaks need.
    std::array<float, kLookAhead> held_{};                           ///< After the release, to be averaged.
    std::size_t at_ = 0, delayedAt_ = 0;
    float released_ = 1;
    double heldSum_ = kLookAhead;
};

}  // namespace thornveil
