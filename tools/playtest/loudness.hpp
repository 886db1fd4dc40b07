#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/audio/true_peak.hpp"

namespace thornveil::playtest {

/// One second-order section, in direct form I.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
    static Biquad HighPass(double hertz, double q);
    static Biquad LowPass(double hertz, double q);
};

/// A chain of sections for one channel.
struct Filter {
    std::vector<Biquad> sections;
    double operator()(double x) {
        for (Biquad& section : sections) x = section(x);
        return x;
    }
    /// The weighting under every loudness figure: a high shelf for the head, and a high-pass.
    static Filter KWeighting();
    /// A phone's speaker: fourth-order Butterworth high-pass at 400 Hz, after the K-weighting.
    static Filter PhoneKWeighting();
    /// The band in which footsteps and blade wind are told from the music, 1 to 5 kHz, unweighted.
    static Filter Presence();
};

/// Energy as loudness units, as every meter reads a mean square of K-weighted stereo.
double LoudnessOf(double meanSquare);

/// Measures a stereo signal as a broadcast meter does: integrated loudness, gated, and the true peak.
class LoudnessMeter {
public:
    void Add(float left, float right);

    /// In LUFS, over 400 ms blocks that overlap by three quarters, gated at -70 LUFS and at 10 LU under the mean.
    double IntegratedLufs() const;
    double TruePeakDb() const;

private:
    std::array<Filter, 2> weighting_{Filter::KWeighting(), Filter::KWeighting()};
    std::array<TruePeak, 2> peaks_;
    std::vector<double> quarters_;  ///< Mean square of each 100 ms.
    double quarterSum_ = 0;
    std::size_t quarterFrames_ = 0;
    float peak_ = 0;
};

}  // namespace thornveil::playtest
