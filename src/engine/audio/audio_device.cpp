#include "engine/audio/audio_device.hpp"

#include <array>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

constexpr int kSampleRate = 44100;  // Hz.
constexpr int kBufferFrames = 512;  // 12 ms: a blow is heard within the frame after it.
constexpr int kChannelCount = 32;
constexpr int kStopFadeMs = 50;        // A sound that is cut dead clicks.
constexpr Uint32 kLongClip = 1 << 20;  // Bytes. Longer ones, the music, are kept only while they play.

/// Owns the mixer, which has been opened.
class Mixer final : public IAudioOutput {
public:
    Mixer() { Mix_AllocateChannels(kChannelCount); }
    ~Mixer() override {
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Voice Start(const AudioClip& clip, bool loop, Loudness loudness) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        const Voice voice = ++lastVoice_;
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return voice;  // Among so many sounds, one more is not missed.

        voices_[channel] = voice;
        SetLoudness(channel, loudness);
        Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return voice;
    }

    bool IsSounding(Voice voice) const override { return ChannelOf(voice) >= 0; }

    void Adjust(Voice voice, Loudness loudness) override {
        if (const int channel = ChannelOf(voice); channel >= 0) SetLoudness(channel, loudness);
    }

    void Stop(Voice voice) override {
        const int channel = ChannelOf(voice);
        if (channel < 0) return;
        voices_[channel] = 0;
        // The mixer refuses to fade a channel that is already silent.
        if (Mix_FadeOutChannel(channel, kStopFadeMs) == 0) Mix_HaltChannel(channel);
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    static void SetLoudness(int channel, Loudness loudness) {
        const float louder = std::max(loudness.left, loudness.right);
        Mix_Volume(channel, static_cast<int>(std::lround(louder * MIX_MAX_VOLUME)));
        const auto share = [louder](float ear) { return static_cast<Uint8>(louder > 0 ? 255 * (ear / louder) : 255); };
        Mix_SetPanning(channel, share(loudness.left), share(loudness.right));
    }

    static bool IsInUse(const Mix_Chunk* chunk) {
        for (int channel = 0; channel < kChannelCount; ++channel) {
            if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
        }
        return false;
    }

    /// -1 once the voice has ended.
    int ChannelOf(Voice voice) const {
        const int channel = static_cast<int>(std::ranges::find(voices_, voice) - voices_.begin());
        return voice != 0 && channel < kChannelCount && Mix_Playing(channel) ? channel : -1;
    }

    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        if (const auto found = chunks_.find(clip.Path()); found != chunks_.end()) return found->second.get();

        std::erase_if(chunks_,
                      [](const auto& kept) { return kept.second->alen > kLongClip && !IsInUse(kept.second.get()); });
        Chunk chunk(Mix_LoadWAV(clip.File().c_str()), Mix_FreeChunk);
        if (!chunk) throw AssetError(clip.File() + ": " + Mix_GetError());
        return chunks_.emplace(clip.Path(), std::move(chunk)).first->second.get();
    }

    std::map<std::string, Chunk> chunks_;
    std::array<Voice, kChannelCount> voices_{};  ///< By channel.
    Voice lastVoice_ = 0;
};

}  // namespace

void OpenAudioDevice() {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        RunState<Audio>().output = std::make_unique<Mixer>();
        return;
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace thornveil
