#pragma once

#include <vector>

#include "engine/audio/audio_output.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// Plays sounds from its object, in real time: slow motion and pauses leave them alone. It is silent while it is
/// switched off or its object inactive.
class AudioSource : public Component {
public:
    AudioClipPtr clip;         ///< What `Play` plays.
    bool loop = false;         ///< Read by `Play`.
    bool playOnAwake = false;  ///< Plays `clip` whenever the source goes live.
    float volume = 1;          ///< Held within 0..1. A change reaches what is already playing, by the frame's end.
    float spatialBlend = 0;    ///< 0 sounds the same anywhere; 1 is panned and dimmed by where the listener is.
    Bus bus = Bus::Effects;    ///< Read as each sound starts.

    /// Starts `clip` from its beginning, in place of what `Play` started before.
    void Play();
    /// Plays a clip over whatever else is playing. An empty one plays nothing.
    void PlayOneShot(const AudioClipPtr& shot);
    /// Ends the one-shots too.
    void Stop();
    /// Whether what `Play` started is still going. It follows the game's clock, with a device or without.
    bool IsPlaying() const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

private:
    IAudioOutput::Voice Sound(const AudioClip& sound, bool looped);
    Loudness HeardLoudness() const;

    std::vector<IAudioOutput::Voice> voices_;
    IAudioOutput::Voice clipVoice_ = 0;
    double clipEnd_ = 0;  ///< On the real clock.
};

}  // namespace thornveil
