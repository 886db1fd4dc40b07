#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace thornveil::bake {

constexpr float kSampleRate = 44100;  // Hz. The mixer's own rate, so that loading resamples nothing.
constexpr float kTau = 2 * std::numbers::pi_v<float>;

/// One channel of sound.
using Signal = std::vector<float>;

struct Stereo {
    Signal left;
    Signal right;
};

inline std::size_t Samples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / kSampleRate;
}

inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

/// The factor for each sample that takes a sound down by 60 dB in `ring` seconds.
inline float DecayPerSample(float ring) {
    return std::pow(0.001f, 1 / (ring * kSampleRate));
}

/// White noise that depends on nothing but a name, so that every build bakes the same sounds.
class Noise {
public:
    explicit Noise(std::string_view name);

    /// From -1 to 1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1;
    }

    /// A factor within `spread` of 1.
    float Scatter(float spread) { return 1 + spread * Next(); }

private:
    std::uint32_t state_ = 2166136261;
};

/// A resonant filter with a gain of 1 at its centre, which stays stable while it is swept.
class BandPass {
public:
    void Tune(float hz, float q);

    float Process(float input) {
        const float band = (band_ + slope_ * (input - low_)) * scale_;
        band_ = 2 * band - band_;
        low_ += 2 * slope_ * band;
        return band * damping_;
    }

private:
    float slope_ = 0, damping_ = 1, scale_ = 1;
    float band_ = 0, low_ = 0;
};

/// Adds `source` from sample `start` on; `target` grows to hold it.
void Mix(Signal& target, const Signal& source, std::size_t start, float gain);

float Peak(const Signal& signal);
/// Of a signal that is not silent.
float RootMeanSquare(const Signal& signal);
void Amplify(Signal& signal, float gain);
void Normalise(Signal& signal, float peak = 1);

/// Rounds off the peaks of a signal within ±1, which makes it denser. A drive near 0 leaves it as it is.
void Saturate(Signal& signal, float drive);

/// Takes out what lies below hearing, which would only use up headroom.
void RemoveRumble(Signal& signal);

/// Brings both ends to silence, so that neither clicks.
void FadeEnds(Signal& signal, float inSeconds, float outSeconds);

}  // namespace thornveil::bake
