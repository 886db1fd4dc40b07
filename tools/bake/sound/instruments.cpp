/*
 * Synthesises one note at a time, as a plucked string or a flute. The string builds its first
 * period from sines, then makes each later sample from those one period back. The flute has no
 * such loop: it sums harmonics and filtered noise afresh for each sample. Both look up the gliding
 * pitch once per block, and draw on the caller's noise as they go, so the order in which notes are
 * played affects the result.
 */
#include "instruments.hpp"

#include <algorithm>
#include <utility>

namespace thornveil::bake {
namespace {

constexpr std::size_t kBlock = 32;  // Samples between two looks at the pitch.
constexpr float kMiddleC = 261.63f;

// Rises from 0 to 1 with no slope at either end, so ornaments start and stop without a jolt. The
// clamp lets callers pass times before or after the ornament.
float Ease(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

/// The note's pitch, in Hz, with its ornaments.
float PitchAt(const Note& note, float time) {
    constexpr float kBendSemitones = 2, kBendStart = 0.04f, kBendTime = 0.14f;
    constexpr float kVibratoSemitones = 0.24f, kVibratoHz = 5.2f, kVibratoStart = 0.22f, kVibratoRise = 0.45f;
    float semitones = 0;
    // Two semitones low until 0.04 s, then up to the written pitch by 0.18 s: a bent A4 starts at
    // about 392 Hz and ends at 440.
    if (note.bend) semitones -= kBendSemitones * (1 - Ease((time - kBendStart) / kBendTime));
    if (note.vibrato) {
        semitones +=
            kVibratoSemitones * Ease((time - kVibratoStart) / kVibratoRise) * std::sin(kTau * kVibratoHz * time);
    }
    return note.hz * std::exp2(semitones / 12);
}

/// The string's first round. A hard pluck is brighter, and the overtones with a node under the nail are missing.
Signal Pluck(const String& string, const Note& note, std::size_t length, Noise& noise) {
    constexpr float kSoftEdge = 1200, kHardEdge = 5200, kHighest = 9000;  // Hz.
    const float hz = PitchAt(note, 0), edge = std::lerp(kSoftEdge, kHardEdge, note.strength);
    const float place = string.pluckedAt * noise.Scatter(0.15f);
    Signal round(length);
    for (int overtone = 1; static_cast<float>(overtone) * hz < kHighest; ++overtone) {
        const auto n = static_cast<float>(overtone);
        // The sine is what removes overtones: with a place of 0.25 it is 0 for the 4th, the 8th
        // and so on.
        const float loudness =
            std::sin(kTau / 2 * n * place) * std::pow(n, -string.mellow) / std::hypot(1.0f, n * hz / edge);
        const float phase = noise.Next() * kTau / 2;
        for (std::size_t i = 0; i < length; ++i) round[i] += loudness * std::sin(kTau * n * hz * TimeOf(i) + phase);
    }
    Normalise(round, note.strength);
    return round;
}

/// The tick of the nail and the knock of the sound box.
void AddAttack(Signal& signal, float strength, Noise& noise) {
    constexpr float kRing = 0.05f;
    BandPass nail, box;
    nail.Tune(3200, 1.2f);
    box.Tune(210, 3);
    const float decay = DecayPerSample(kRing);
    float loudness = strength * strength;
    for (std::size_t i = 0; i < std::min(Samples(kRing), signal.size()); ++i, loudness *= decay) {
        const float touch = noise.Next() * loudness;
        signal[i] += 0.7f * nail.Process(touch) + 3 * box.Process(touch);
    }
}

}  // namespace

Signal String::Play(const Note& note, float seconds, Noise& noise) const {
    constexpr float kAttack = 0.0015f;  // Seconds.
    constexpr std::size_t kReach = 4;   // Samples that the loop's filter reads beyond one period.
    // The level falls to a thousandth over `ring` seconds at middle C, and the exponent spreads
    // that over the rounds made in this time. Higher notes die sooner: an octave up, the time
    // shrinks by the square root of 2.
    const float loss = std::pow(0.001f, 1 / (note.hz * ring * std::sqrt(kMiddleC / note.hz)));
    // The first round must be longer than a period, or the filter below would read before the
    // start of the signal.
    Signal signal = Pluck(*this, note, Samples(1 / PitchAt(note, 0)) + kReach, noise);
    const std::size_t first = signal.size();
    signal.resize(std::max(first, Samples(seconds + sustain)));

    float period = 0;
    for (std::size_t i = first; i < signal.size(); ++i) {
        if ((i - first) % kBlock == 0) period = kSampleRate / PitchAt(note, TimeOf(i));
        const float whole = std::floor(period);
        const float* past = &signal[i - static_cast<std::size_t>(whole)];
        // The weights add up to 1, so low tones pass unchanged while the highest shrinks by 4 *
        // dull on each round. At 0.25 it is gone after one, and beyond that it would come back
        // inverted.
        const auto softened = [&](const float* at) { return at[0] + dull * (at[-1] - 2 * at[0] + at[1]); };
        // Blends two neighbouring delays, as whole samples alone would put the string out of tune:
        // a period of 100.4 takes 0.6 of the sample 100 back and 0.4 of the one 101 back.
        signal[i] = loss * std::lerp(softened(past), softened(past - 1), period - whole);
    }
    // Added after the loop has run, so that the tick sounds once and does not circle with the
    // string.
    AddAttack(signal, note.strength, noise);
    FadeEnds(signal, kAttack, sustain);
    return signal;
}

Signal Flute::Play(const Note& note, float seconds, Noise& noise) const {
    constexpr float kRelease = 0.11f;  // Seconds: it overlaps the next note, which joins the two.
    constexpr float kSwell = 0.3f, kChiff = 2.5f, kChiffRing = 0.25f, kWander = 0.0015f;
    BandPass pipe, lip;
    pipe.Tune(note.hz, 14);
    lip.Tune(note.hz * 3, 1.6f);
    Signal signal(Samples(seconds + kRelease));
    const float chiffDecay = DecayPerSample(kChiffRing);
    float phase = 0, hz = 0, pressure = 0, wander = 0, chiff = kChiff;
    for (std::size_t i = 0; i < signal.size(); ++i, chiff *= chiffDecay) {
        if (i % kBlock == 0) {
            // A random walk that is pulled back by a hundredth at each step, which keeps the pitch
            // from drifting off for good.
            wander += noise.Next() * 0.15f - wander * 0.01f;
            hz = PitchAt(note, TimeOf(i)) * (1 + kWander * wander);
            const float arch = std::sin(kTau / 2 * TimeOf(i) / (seconds + kRelease));
            // A bend is left out because its slide would pass for a loss of breath: two semitones
            // low gives 8 * (0.89 - 1), or about -0.87.
            const float waver =
                note.bend ? 0 : 8 * (hz / note.hz - 1);  // A flautist's vibrato is made with the breath.
            pressure = note.strength * (1 - kSwell + kSwell * arch + waver);
        }
        // Adding up the phase keeps the wave unbroken when the pitch changes between blocks, and
        // wrapping it keeps the float precise in long notes.
        phase = std::fmod(phase + kTau * hz / kSampleRate, kTau);

        // Each harmonic's sine follows from the two below it.
        const float step = 2 * std::cos(phase);
        float tone = 0, below = 0, sine = std::sin(phase), opening = 1;
        for (const float harmonic : harmonics) {
            tone += harmonic * opening * sine;
            below = std::exchange(sine, step * sine - below);
            // Weak breath dulls the tone, the more so the higher the harmonic: at a pressure of
            // 0.5 the second is scaled by 0.75 and the third by 0.56.
            opening *= 0.5f + 0.5f * pressure;
        }
        const float air = noise.Next() * breath * (1 + chiff);
        signal[i] = pressure * (tone + 2 * pipe.Process(air) + 0.22f * lip.Process(air));
    }
    // Half the note at most goes to the attack, so that short notes still reach their full level.
    FadeEnds(signal, std::min(attack, seconds / 2), kRelease * 1.5f);
    return signal;
}

}  // namespace thornveil::bake
