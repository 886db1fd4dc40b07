/*
 * Works out loudness and true peak, and the filters that the figures rest on. LoudnessMeter sends
 * each channel through a weighting of its own, gathers the energy in pieces of 100 ms and does the
 * gating only when the result is asked for. The peak is taken from the samples before any
 * weighting. Filters and sums carry over from one sample to the next, so the signal has to be fed
 * in order.
 */
#include "playtest/loudness.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "engine/audio/sound_data.hpp"

namespace thornveil::playtest {
namespace {

constexpr double kRate = kSampleRate;
constexpr std::size_t kQuarterFrames = kSampleRate / 10;
constexpr double kAbsoluteGate = -70, kRelativeGate = -10;
constexpr double kButterworthQs[] = {0.54119610, 1.30656296};  // The two sections of a fourth order.

/// The K-weighting's shelf, designed at any rate from its analogue prototype.
Biquad HeadShelf() {
    constexpr double kHertz = 1681.974450955533, kGainDb = 3.999843853973347, kQ = 0.7071752369554196;
    // The tangent makes up for the way the bilinear transform bends frequencies, so the shelf
    // stays where the prototype has it. Division by a0 below makes the leading feedback
    // coefficient 1, which Biquad takes for granted.
    const double k = std::tan(std::numbers::pi * kHertz / kRate);
    const double vh = std::pow(10.0, kGainDb / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / kQ + k * k;
    return {.b0 = (vh + vb * k / kQ + k * k) / a0,
            .b1 = 2 * (k * k - vh) / a0,
            .b2 = (vh - vb * k / kQ + k * k) / a0,
            .a1 = 2 * (k * k - 1) / a0,
            .a2 = (1 - k / kQ + k * k) / a0};
}

}  // namespace

Biquad Biquad::HighPass(double hertz, double q) {
    const double w = 2 * std::numbers::pi * hertz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    // The three b values add up to 0, so a constant offset does not get through.
    return {
        .b0 = (1 + c) / 2 / a0, .b1 = -(1 + c) / a0, .b2 = (1 + c) / 2 / a0, .a1 = -2 * c / a0, .a2 = (1 - alpha) / a0};
}

Biquad Biquad::LowPass(double hertz, double q) {
    const double w = 2 * std::numbers::pi * hertz / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
    const double a0 = 1 + alpha;
    return {
        .b0 = (1 - c) / 2 / a0, .b1 = (1 - c) / a0, .b2 = (1 - c) / 2 / a0, .a1 = -2 * c / a0, .a2 = (1 - alpha) / a0};
}

Filter Filter::KWeighting() {
    constexpr double kHertz = 38.13547087602444, kQ = 0.5003270373238773;
    return {{HeadShelf(), Biquad::HighPass(kHertz, kQ)}};
}

Filter Filter::PhoneKWeighting() {
    Filter filter = KWeighting();
    for (const double q : kButterworthQs) filter.sections.push_back(Biquad::HighPass(400, q));
    return filter;
}

Filter Filter::Presence() {
    constexpr double kQ = std::numbers::sqrt2 / 2;
    return {{Biquad::HighPass(1000, kQ), Biquad::LowPass(5000, kQ)}};
}

double LoudnessOf(double meanSquare) {
    // The floor keeps silence away from the logarithm of zero: it reads -200.691.
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-20));
}

void LoudnessMeter::Add(float left, float right) {
    const double l = weighting_[0](left), r = weighting_[1](right);
    // The channels are added, not averaged, so the same sound on both reads 3 dB more than on one.
    quarterSum_ += l * l + r * r;
    if (++quarterFrames_ == kQuarterFrames) {
        quarters_.push_back(quarterSum_ / kQuarterFrames);
        quarterSum_ = 0;
        quarterFrames_ = 0;
    }
    peak_ = std::max({peak_, peaks_[0].Push(left), peaks_[1].Push(right)});
}

double LoudnessMeter::IntegratedLufs() const {
    std::vector<double> blocks;
    // Each block moves on by one piece, so seven pieces give four blocks. Less than 400 ms gives
    // none, and an unfinished last piece is left out.
    for (std::size_t i = 3; i < quarters_.size(); ++i) {
        blocks.push_back((quarters_[i - 3] + quarters_[i - 2] + quarters_[i - 1] + quarters_[i]) / 4);
    }
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (LoudnessOf(block) > gate) sum += block, ++count;
        }
        return count > 0 ? sum / count : 0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    // The first mean sets the second gate: at -20 LUFS, only blocks above -30 go into the result.
    return LoudnessOf(gatedMean(LoudnessOf(ungated) + kRelativeGate));
}

double LoudnessMeter::TruePeakDb() const {
    return 20 * std::log10(std::max(peak_, 1e-10f));
}

}  // namespace thornveil::playtest
