#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/audio/sound_data.hpp"

namespace thornveil {

/// What the mixer is told, in the order in which the game said it.
struct VoiceStart {
    IAudioOutput::Voice voice = 0;
    std::shared_ptr<const Pcm> pcm;  ///< A short sound, or else
    /// a streamed one, which the voice alone reads. It is opened away from the game's thread, since finding its
    /// pages takes milliseconds; it is empty when the file could not be opened after all.
    std::shared_future<std::shared_ptr<MusicStream>> stream;
    bool loop = false;
    Bus bus = Bus::Effects;
    Loudness loudness;
    float pitch = 1;   ///< Rate of playing: 1.02 is 2 % higher and shorter.
    float level = 1;   ///< On top of the loudness, for this playing alone.
    std::string take;  ///< The file, for whoever listens in.
};
struct VoiceAdjust {
    IAudioOutput::Voice voice = 0;
    Loudness loudness;
};
struct VoiceStop {
    IAudioOutput::Voice voice = 0;
};
using MixCommand = std::variant<VoiceStart, VoiceAdjust, VoiceStop>;

/// Listens to the parts of the mix, as the mixer adds them up.
class IMixTap {
public:
    virtual ~IMixTap() = default;
    /// Before the block in which it is first heard.
    virtual void Started(const VoiceStart& start) = 0;
    /// What one sound of the effects bus adds, stereo and interleaved, after the bus's gain.
    virtual void Effect(IAudioOutput::Voice voice, const float* stereo, std::size_t frames) = 0;
    /// The whole music bus, ducked as it is heard.
    virtual void Music(const float* stereo, std::size_t frames) = 0;
};

/// The game's whole sound, frame by frame: every voice, the buses with their gains, the music ducked under the effects,
/// and a true-peak limiter on the sum. It knows nothing of threads or devices.
class Mixer {
public:
    /// The limiter's own ceiling, under the -1 dBTP that a master must keep, since a meter oversamples differently.
    static constexpr float kCeilingDb = -1.3f;

    /// Until a stream has been opened, a voice is silent and waits, or with `waitForStreams` the mixer does.
    explicit Mixer(bool waitForStreams = false);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Apply(std::vector<MixCommand>& commands, IMixTap* tap = nullptr);
    /// Fills `frames` stereo frames of 16-bit output, interleaved.
    void Render(std::int16_t* output, std::size_t frames, IMixTap* tap = nullptr);
    /// The voices that have ended since the last call.
    std::vector<IAudioOutput::Voice> TakeEnded() { return std::exchange(ended_, {}); }

private:
    struct Playing;

    void RenderBlock(float* mix, std::size_t frames, IMixTap* tap);
    /// Adds one voice into `into`; false once it has ended.
    bool Play(Playing& playing, float* into, std::size_t frames);

    std::vector<std::unique_ptr<Playing>> voices_;
    std::vector<IAudioOutput::Voice> ended_;
    std::vector<float> effects_, music_, scratch_, voice_;  ///< A block each, made once.
    Limiter limiter_;
    bool waitForStreams_;
    float duckEnvelope_ = 0;
    float duckGain_ = 1;
};

}  // namespace thornveil
