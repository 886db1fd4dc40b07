/*
 * Makes raw sounds from noise and simple waves, one channel each. Air, Scrape and Growl hand
 * Follow two functions that share their state: one takes the pitch at the start of each block, the
 * other yields the samples, which Follow scales by the path's loudness. Strike and Thump need no
 * path and last as long as their ring. The peaks are left as they fall, so the caller has to bring
 * them to a level.
 */
#include "timbres.hpp"

#include <algorithm>
#include <complex>

namespace thornveil::bake {
namespace {

constexpr std::size_t kBlock = 32;        // Samples between two retunings of a swept filter.
constexpr float kHighestPartial = 16000;  // Hz.

/// Renders `next()` along a path at the path's loudness, telling `tune(hz)` of the pitch as it goes.
Signal Follow(const Path& path, auto tune, auto next) {
    Signal signal(Samples(path.Length()));
    for (std::size_t start = 0; start < signal.size(); start += kBlock) {
        const Path::Point from = path.At(TimeOf(start));
        // The pitch moves in steps from block to block, but the loudness is drawn straight to the
        // start of the next one, so it makes no steps.
        const float to = path.At(TimeOf(start + kBlock)).loudness;
        tune(from.hz);
        for (std::size_t i = 0; i < kBlock && start + i < signal.size(); ++i) {
            signal[start + i] = next() * std::lerp(from.loudness, to, static_cast<float>(i) / kBlock);
        }
    }
    return signal;
}

void AddPartial(Signal& signal, float hz, float loudness, float ring) {
    // Multiplying by this turns the swing by one sample's angle and shrinks it by one sample's
    // decay, which saves a sine for each sample.
    const std::complex<float> turn = std::polar(DecayPerSample(ring), kTau * hz / kSampleRate);
    // Starts on the real axis, so the first sample is 0 and the partial does not click.
    std::complex<float> swing = loudness;
    const std::size_t length = std::min(signal.size(), Samples(ring));
    for (std::size_t i = 0; i < length; ++i, swing *= turn) signal[i] += swing.imag();
}

}  // namespace

Path::Point Path::At(float time) const {
    // The search leaves out the first and last points, so there is a point on either side even for
    // a time beyond the end, where the clamp holds the last point.
    const auto to = std::find_if(points.begin() + 1, points.end() - 1, [&](const Point& p) { return p.time > time; });
    const Point& from = *(to - 1);
    const float share = std::clamp((time - from.time) / (to->time - from.time), 0.0f, 1.0f);
    // Eases the square root: halfway from 1 to 0 the root is 0.5 and the loudness 0.25.
    const float root = std::lerp(std::sqrt(from.loudness), std::sqrt(to->loudness), share * share * (3 - 2 * share));
    return {time, from.hz * std::pow(to->hz / from.hz, share), root * root};
}

Signal Air(const Path& path, float q, float flutter, Noise& noise) {
    constexpr float kFlutterDepth = 0.45f;
    BandPass first, second;
    float evenness = 1, phase = 0;
    const auto tune = [&](float hz) {
        first.Tune(hz, q);
        second.Tune(hz, q / 2);
        evenness = 1 / std::sqrt(hz);  // A higher band is wider and lets more noise through.
    };
    return Follow(path, tune, [&] {
        phase += kTau * flutter / kSampleRate;
        return second.Process(first.Process(noise.Next() * evenness)) * (1 + kFlutterDepth * std::sin(phase));
    });
}

Signal Scrape(const Material& material, const Path& path, float q, Noise& noise) {
    constexpr float kSlipsPerSecond = 70;
    const float settling = DecayPerSample(0.06f);
    std::vector<BandPass> modes(material.partials.size());
    std::vector<float> gains(modes.size());
    float slip = 0;
    const auto tune = [&](float hz) {
        for (std::size_t i = 0; i < modes.size(); ++i) {
            const auto [ratio, loudness] = material.partials[i];
            modes[i].Tune(hz * ratio, q * std::sqrt(ratio));
            // A mode above the limit is silenced, not removed, as the path may bring it down
            // again.
            gains[i] = hz * ratio < kHighestPartial ? loudness / std::sqrt(ratio) : 0;
        }
    };
    return Follow(path, tune, [&] {
        // A draw this small comes up about 70 times a second and starts a new slip of 0 to 2; in
        // between, the last one dies away.
        slip = std::abs(noise.Next()) < kSlipsPerSecond / kSampleRate ? noise.Scatter(1) : slip * settling;
        const float friction = noise.Next() * (0.3f + slip);
        float sum = 0;
        for (std::size_t i = 0; i < modes.size(); ++i) sum += modes[i].Process(friction) * gains[i];
        return sum;
    });
}

Signal Growl(const std::vector<float>& vowel, const Path& path, Noise& noise) {
    constexpr float kThroatQ = 6, kPitchJitter = 0.13f, kLoudnessJitter = 0.5f, kRasp = 0.7f;
    std::vector<BandPass> throat(vowel.size());
    for (std::size_t i = 0; i < vowel.size(); ++i) throat[i].Tune(vowel[i], kThroatQ);
    float pitch = 0, phase = 0, haste = 1, push = 1;
    return Follow(
        path, [&](float hz) { pitch = hz; },
        [&] {
            phase += pitch * haste / kSampleRate;
            if (phase >= 1) {
                // What is left over past 1 is kept, so a cycle need not last a whole number of
                // samples.
                phase -= 1;
                haste = noise.Scatter(kPitchJitter);
                push = noise.Scatter(kLoudnessJitter);
            }
            const float puff = push * (1 - phase) * (1 - phase) * noise.Scatter(kRasp);
            float sum = 0;
            for (BandPass& resonance : throat) sum += resonance.Process(puff);
            return sum;
        });
}

Signal Strike(const Material& material, float hz, float ring, Noise& noise) {
    // Nothing forged is quite even: each mode has a twin a little off, and the two beat against each other.
    constexpr float kTwinDetune = 0.004f, kTwinShare = 0.5f, kLoudnessScatter = 0.35f;
    Signal signal(Samples(ring));
    for (const auto [ratio, loudness] : material.partials) {
        if (hz * ratio > kHighestPartial) continue;
        // With a damping of 0.5, a partial at 4 times the pitch rings half as long.
        const float partialRing = ring * std::pow(ratio, -material.damping);
        const float swing = std::copysign(loudness * noise.Scatter(kLoudnessScatter), noise.Next());
        AddPartial(signal, hz * ratio, swing, partialRing);
        AddPartial(signal, hz * ratio * noise.Scatter(kTwinDetune), swing * kTwinShare, partialRing);
    }
    return signal;
}

Signal Thump(float fromHz, float toHz, float ring) {
    constexpr float kDropShare = 0.7f;  // Of the ring: the time in which the pitch settles.
    // The excess over toHz falls to a thousandth in 0.7 of the ring: on the way from 120 to 50 Hz,
    // 70 shrinks to 0.07.
    const float decay = DecayPerSample(ring), drop = DecayPerSample(ring * kDropShare);
    Signal signal(Samples(ring));
    float phase = 0, loudness = 1, excess = fromHz - toHz;
    for (float& sample : signal) {
        sample = std::sin(phase) * loudness;
        phase += kTau * (toHz + excess) / kSampleRate;
        loudness *= decay;
        excess *= drop;
    }
    return signal;
}

}  // namespace thornveil::bake
