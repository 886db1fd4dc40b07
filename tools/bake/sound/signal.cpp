/*
 * Works on whole signals in place, and holds the parts of Noise and BandPass that need not run for
 * each sample. Tune sets the coefficients that Process uses and leaves the filter's memory alone,
 * so a filter can be retuned in the middle of a sound.
 */
#include "signal.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil::bake {

Noise::Noise(std::string_view name) {
    for (const char letter : name) state_ = (state_ ^ static_cast<unsigned char>(letter)) * 16777619;
    // From 0, the shifts and xors in Next would yield 0 forever.
    state_ |= 1;
}

void BandPass::Tune(float hz, float q) {
    constexpr float kHighest = 0.45f;  // Of the sample rate.
    // The tangent grows without bound towards half the sample rate, so the pitch is held to 19845
    // Hz at most.
    slope_ = std::tan(kTau / 2 * std::min(hz / kSampleRate, kHighest));
    damping_ = 1 / q;
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
}

void Mix(Signal& target, const Signal& source, std::size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

float RootMeanSquare(const Signal& signal) {
    double sum = 0;
    for (const float sample : signal) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(signal.size())));
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

void Normalise(Signal& signal, float peak) {
    if (const float now = Peak(signal); now > 0) Amplify(signal, peak / now);
}

void Saturate(Signal& signal, float drive) {
    if (drive <= 0) return;
    const float full = std::tanh(drive);
    // Dividing by tanh(drive) keeps 1 at 1: with a drive of 2, 0.5 becomes 0.79.
    for (float& sample : signal) sample = std::tanh(sample * drive) / full;
}

void RemoveRumble(Signal& signal) {
    constexpr float kCutoff = 25;  // Hz.
    float rumble = 0;
    for (float& sample : signal) {
        rumble += (sample - rumble) * kTau * kCutoff / kSampleRate;
        sample -= rumble;
    }
}

void FadeEnds(Signal& signal, float inSeconds, float outSeconds) {
    const auto fade = [&](auto sample, float seconds) {
        const std::size_t count = std::min(Samples(seconds), signal.size());
        for (std::size_t i = 0; i < count; ++i, ++sample) {
            *sample *= 0.5f - 0.5f * std::cos(kTau / 2 * static_cast<float>(i) / static_cast<float>(count));
        }
    };
    fade(signal.begin(), inSeconds);
    // Run backwards from the end, the same rise from 0 becomes the fade-out.
    fade(signal.rbegin(), outSeconds);
}

}  // namespace thornveil::bake
