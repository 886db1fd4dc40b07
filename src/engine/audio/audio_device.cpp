#include "engine/audio/audio_device.hpp"

#include <mutex>

#include <SDL.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/mixer_output.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

constexpr Uint16 kBufferFrames = 512;  // 12 ms: a blow is heard within the frame after it.

/// The system's speakers, fed by the mixer on SDL's audio thread. The game's thread and it meet only to hand over
/// commands and ended voices, briefly, under one lock; the music is decoded there too, a block at a time.
class Speakers final : public MixerOutput {
public:
    Speakers() {
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = kBufferFrames;
        wanted.callback = [](void* self, Uint8* stream, int bytes) {
            static_cast<Speakers*>(self)->Fill(stream, bytes);
        };
        wanted.userdata = this;
        // SDL converts, should the device want another format.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    }
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers() override {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);  // It waits for the callback to finish.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return device_ != 0; }

protected:
    std::vector<Voice> Hand(std::vector<MixCommand>& commands) override {
        const std::scoped_lock lock(handing_);
        std::ranges::move(commands, std::back_inserter(inbox_));
        return std::exchange(ended_, {});
    }

private:
    void Fill(Uint8* stream, int bytes) {
        {
            const std::scoped_lock lock(handing_);
            std::swap(inbox_, taken_);
        }
        mixer_.Apply(taken_);
        mixer_.Render(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 4);
        const std::vector<Voice> ended = mixer_.TakeEnded();
        const std::scoped_lock lock(handing_);
        ended_.insert(ended_.end(), ended.begin(), ended.end());
    }

    Mixer mixer_;
    std::mutex handing_;
    std::vector<MixCommand> inbox_, taken_;
    std::vector<Voice> ended_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace

void OpenAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        auto speakers = std::make_unique<Speakers>();
        if (speakers->IsOpen()) {
            RunState<Audio>().output = std::move(speakers);
            return;
        }
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace thornveil
