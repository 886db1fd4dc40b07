#include "engine/audio/true_peak.hpp"

#include <cmath>
#include <numbers>

namespace thornveil {
namespace {

constexpr int kPhases = 4;
constexpr int kTaps = 12;
constexpr int kBefore = 5;  // Taps before the sample that a phase follows.

/// A windowed sinc for each phase between two samples; phase 0 is the sample itself.
using Phases = std::array<std::array<float, kTaps>, kPhases>;

Phases MakePhases() {
    Phases phases{};
    for (int phase = 0; phase < kPhases; ++phase) {
        for (int tap = 0; tap < kTaps; ++tap) {
            const double t = static_cast<double>(phase) / kPhases - (tap - kBefore);
            const double sinc = t == 0 ? 1 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (kTaps / 2.0 + 0.5));
            phases[phase][tap] = static_cast<float>(sinc * window);
        }
    }
    return phases;
}

const Phases kPhaseTable = MakePhases();

}  // namespace

float TruePeak::Push(float sample) {
    history_[next_] = sample;
    next_ = (next_ + 1) % kTaps;  // Now the oldest.
    float peak = 0;
    for (const auto& phase : kPhaseTable) {
        float value = 0;
        for (std::size_t tap = 0; tap < kTaps; ++tap) value += phase[tap] * history_[(next_ + tap) % kTaps];
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

}  // namespace thornveil
