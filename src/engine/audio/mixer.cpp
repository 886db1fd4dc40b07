/*
 * Mixes the playing voices into 16-bit stereo. `Apply` takes in commands between renders, and
 * `Render` cuts its output into blocks for `RenderBlock`, where `Play` adds up each voice's
 * samples and gains. Voices gather on an effects bus and a music bus; the effects' envelope turns
 * the music down, and the sum goes through the limiter. Voices that finish are dropped and their
 * ids queued in `ended_`. Envelope, limiter and voice positions carry over from block to block, so
 * blocks must be rendered in order.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil {
namespace {

constexpr std::size_t kBlockFrames = 256;

// The buses' gains: the sources' own volumes, 0 to 1 as the settings give them, come first.
constexpr float kEffectsGainDb = 4;
constexpr float kMusicGainDb = 0;

// The music steps aside while the effects sound, by as much as they rise above the threshold, in part.
constexpr float kDuckThresholdDb = -32;  // Of the effects bus's envelope.
constexpr float kDuckSlope = 1;          // Decibels down for each one above.
constexpr float kDuckMostDb = 6;
constexpr float kDuckAttackSeconds = 0.005f;
constexpr float kDuckReleaseSeconds = 0.35f;

constexpr float kStopFadeSeconds = 0.05f;  // A sound cut dead clicks.

// Amplitude, not power: 4 dB gives about 1.58, and -6 dB about 0.5.
float FromDb(float db) {
    return std::pow(10.0f, db / 20);
}

// The share of the remaining gap to close each frame, so that about 63% of it is closed after
// `seconds`.
float PerFrame(float seconds) {
    return 1 - std::exp(-1 / (seconds * kSampleRate));
}

}  // namespace

struct Mixer::Playing {
    VoiceStart start;
    Loudness heard;       ///< The gains reached, which move to `start.loudness` over a block.
    double position = 0;  ///< In frames of the sound.
    int fadeLeft = -1;    ///< Frames left of the fade after a stop; -1 before one.
};

// The buffers hold one block of stereo, so `RenderBlock` must not be asked for more than
// `kBlockFrames`. With `waitForStreams` set, `Play` blocks until a stream is ready and does not
// pass over it.
Mixer::Mixer(bool waitForStreams) : limiter_(FromDb(kCeilingDb)), waitForStreams_(waitForStreams) {
    effects_.resize(2 * kBlockFrames);
    music_.resize(2 * kBlockFrames);
    scratch_.resize(2 * kBlockFrames);
    voice_.resize(2 * kBlockFrames);
}

// Defined here because destroying the voices needs `Playing` to be complete.
Mixer::~Mixer() = default;

// Commands take effect in order, and an adjust or stop for a voice that is gone does nothing. The
// list is left empty for the caller to fill again.
void Mixer::Apply(std::vector<MixCommand>& commands, IMixTap* tap) {
    const auto find = [this](IAudioOutput::Voice voice) -> Playing* {
        const auto found = std::ranges::find_if(voices_, [voice](const auto& p) { return p->start.voice == voice; });
        return found == voices_.end() ? nullptr : found->get();
    };
    for (MixCommand& command : commands) {
        if (auto* start = std::get_if<VoiceStart>(&command)) {
            auto playing = std::make_unique<Playing>();
            // The tap must see the start before its contents are moved away below.
            if (tap) tap->Started(*start);
            playing->heard = start->loudness;  // A blow's attack is not to be ramped.
            playing->start = std::move(*start);
            voices_.push_back(std::move(playing));
        } else if (const auto* adjust = std::get_if<VoiceAdjust>(&command)) {
            if (Playing* playing = find(adjust->voice)) playing->start.loudness = adjust->loudness;
        } else if (Playing* playing = find(std::get<VoiceStop>(command).voice); playing && playing->fadeLeft < 0) {
            // Only a first stop gets here, so repeating it cannot start the fade over.
            playing->fadeLeft = static_cast<int>(kStopFadeSeconds * kSampleRate);
        }
    }
    commands.clear();
}

// `output` needs room for 2 * `frames` samples. A request for 1000 frames is rendered as blocks of
// 256, 256, 256 and 232.
void Mixer::Render(std::int16_t* output, std::size_t frames, IMixTap* tap) {
    std::vector<float>& mix = scratch_;
    for (std::size_t done = 0; done < frames;) {
        const std::size_t block = std::min(kBlockFrames, frames - done);
        RenderBlock(mix.data(), block, tap);
        for (std::size_t i = 0; i < 2 * block; ++i) {
            // Clamped first, since a value beyond full scale would not fit in 16 bits.
            output[2 * done + i] = static_cast<std::int16_t>(std::lrint(std::clamp(mix[i], -1.0f, 1.0f) * 32767));
        }
        done += block;
    }
}

void Mixer::RenderBlock(float* mix, std::size_t frames, IMixTap* tap) {
    std::fill_n(effects_.begin(), 2 * frames, 0.0f);
    std::fill_n(music_.begin(), 2 * frames, 0.0f);
    float* own = voice_.data();
    // Playing and removal share one pass: the predicate runs once for each voice, so none is
    // advanced twice in a block.
    std::erase_if(voices_, [&](const std::unique_ptr<Playing>& playing) {
        const bool isMusic = playing->start.bus == Bus::Music;
        std::fill_n(own, 2 * frames, 0.0f);
        const bool goesOn = Play(*playing, own, frames);
        const float gain = FromDb(isMusic ? kMusicGainDb : kEffectsGainDb);
        float* bus = isMusic ? music_.data() : effects_.data();
        // Scaled in place, so that the tap below gets the voice just as the bus does.
        for (std::size_t i = 0; i < 2 * frames; ++i) bus[i] += (own[i] *= gain);
        if (tap && !isMusic) tap->Effect(playing->start.voice, own, frames);
        if (!goesOn) ended_.push_back(playing->start.voice);
        return !goesOn;
    });

    const float attack = PerFrame(kDuckAttackSeconds), release = PerFrame(kDuckReleaseSeconds);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float level = std::max(std::abs(effects_[2 * frame]), std::abs(effects_[2 * frame + 1]));
        duckEnvelope_ += (level - duckEnvelope_) * (level > duckEnvelope_ ? attack : release);
        // The floor keeps the logarithm finite when the effects are silent.
        const float aboveDb = 20 * std::log10(std::max(duckEnvelope_, 1e-6f)) - kDuckThresholdDb;
        // An envelope at -29 dB is 3 above the threshold and takes the music down 3 dB, to about
        // 0.71; one at -20 dB is 12 above, but is held to 6 dB, about 0.5.
        duckGain_ = FromDb(-std::clamp(aboveDb * kDuckSlope, 0.0f, kDuckMostDb));
        music_[2 * frame] *= duckGain_;
        music_[2 * frame + 1] *= duckGain_;
    }
    if (tap) tap->Music(music_.data(), frames);

    for (std::size_t i = 0; i < 2 * frames; ++i) mix[i] = effects_[i] + music_[i];
    // Last, so that it sees the sum of both buses, which can exceed the ceiling when neither does
    // alone.
    limiter_.Process(mix, frames);
}

// Returns whether the voice goes on. `into` must arrive zeroed, because a pending stream or an
// early end leaves the rest of it untouched.
bool Mixer::Play(Playing& playing, float* into, std::size_t frames) {
    const VoiceStart& start = playing.start;
    std::size_t made = frames;
    if (start.stream.valid()) {
        if (!waitForStreams_ && start.stream.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // Still loading: the voice stays, silent, and neither its gains nor a fade moves until
            // the stream is there.
            return true;
        }
        const std::shared_ptr<MusicStream>& stream = start.stream.get();
        // A load that gave no stream ends the voice.
        if (!stream) return false;
        stream->Read(into, frames);
    } else {
        const Pcm& pcm = *start.pcm;
        const auto length = static_cast<double>(pcm.Frames());
        // Interpolation reads one frame ahead, which may lie past the end: a loop wraps to its
        // beginning, so the seam is smooth, and other sounds run into silence. A mono sound gives
        // its one channel to both ears.
        const auto sampleAt = [&](std::size_t frame, int channel) {
            if (frame >= pcm.Frames()) {
                if (!start.loop) return 0.0f;
                frame %= pcm.Frames();
            }
            return pcm.At(frame * pcm.channels + std::min(channel, pcm.channels - 1));
        };
        for (std::size_t i = 0; i < frames; ++i) {
            if (playing.position >= length) {
                if (!start.loop) {
                    made = i;
                    break;
                }
                // Subtracting keeps the fraction, so a loop does not drift: in a sound of 100
                // frames, position 100.4 becomes 0.4.
                playing.position -= length;
            }
            const auto whole = static_cast<std::size_t>(playing.position);
            const auto part = static_cast<float>(playing.position - static_cast<double>(whole));
            for (int channel = 0; channel < 2; ++channel) {
                const float from = sampleAt(whole, channel);
                // Position 10.25 mixes three quarters of frame 10 with a quarter of frame 11.
                into[2 * i + channel] = from + (sampleAt(whole + 1, channel) - from) * part;
            }
            playing.position += start.pitch;
        }
    }

    // The gains glide to their targets over the block, so that a change of volume never steps.
    const Loudness from = playing.heard, to = start.loudness;
    const int fadeFrames = static_cast<int>(kStopFadeSeconds * kSampleRate);
    for (std::size_t i = 0; i < made; ++i) {
        // Counted from `i + 1`, so the last frame of a full block lands exactly on the target,
        // where the next block sets out.
        const float along = static_cast<float>(i + 1) / static_cast<float>(frames);
        float fade = 1;
        if (playing.fadeLeft >= 0) {
            fade = static_cast<float>(playing.fadeLeft) / static_cast<float>(fadeFrames);
            playing.fadeLeft = std::max(playing.fadeLeft - 1, 0);
        }
        into[2 * i] *= (from.left + (to.left - from.left) * along) * start.level * fade;
        into[2 * i + 1] *= (from.right + (to.right - from.right) * along) * start.level * fade;
    }
    playing.heard = to;
    // The voice ends when its samples run out or its fade reaches 0; the -1 of a voice never
    // stopped keeps it going.
    return made == frames && playing.fadeLeft != 0;
}

}  // namespace thornveil
