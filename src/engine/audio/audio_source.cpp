#include "engine/audio/audio_source.hpp"

#include <limits>

#include "engine/audio/audio.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

// Distances are measured across the picture: a narrow camera is far from everything, and equally so.
constexpr float kOneEarOffset = 7;         // Units to the side at which a sound is in one ear only.
constexpr float kFullVolumeDistance = 10;  // Units; beyond it the volume falls with the distance.

IAudioOutput* Output() {
    return RunState<Audio>().output.get();
}

}  // namespace

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    if (IAudioOutput* output = Output()) output->Stop(clipVoice_);
    clipEnd_ = loop ? std::numeric_limits<double>::infinity() : Time().RealNow() + clip->Length();
    clipVoice_ = Sound(*clip, loop);
}

void AudioSource::PlayOneShot(const AudioClipPtr& shot) {
    if (shot && IsLive()) Sound(*shot, false);
}

void AudioSource::Stop() {
    clipEnd_ = 0;
    for (const auto voice : std::exchange(voices_, {})) Output()->Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return Time().RealNow() < clipEnd_;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
    std::erase_if(voices_, [](auto voice) { return !Output()->IsSounding(voice); });
    for (const auto voice : voices_) Output()->Adjust(voice, HeardLoudness());
}

IAudioOutput::Voice AudioSource::Sound(const AudioClip& sound, bool looped) {
    IAudioOutput::Voice voice = 0;
    if (IAudioOutput* output = Output())
        voice = voices_.emplace_back(output->Start(sound, looped, bus, HeardLoudness()));
    RunState<Audio>().played.Raise(*this, sound);
    return voice;
}

Loudness AudioSource::HeardLoudness() const {
    const float level = Clamp01(volume);
    const Object* listener = RunState<Audio>().listener.Get();
    if (!listener || spatialBlend <= 0) return {level, level};

    const Vec2 offset = Owner().Position() - listener->Position();
    const float nearness = kFullVolumeDistance / std::max(glm::length(offset), kFullVolumeDistance);
    const auto inEar = [&](float side) {
        return level * Lerp(1.0f, nearness * Clamp01(1 + side * offset.x / kOneEarOffset), spatialBlend);
    };
    return {inEar(-1), inEar(1)};
}

}  // namespace thornveil
