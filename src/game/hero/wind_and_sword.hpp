#pragma once

#include "engine/audio/audio_source.hpp"

namespace thornveil {

class Main_Input;

/// The sounds of the hero's blade: the wind on it as he sets off, and its grinding in a wrestle.
class WindAndSword : public Component {
public:
    static constexpr int kMoveClip = 0;
    static constexpr int kWrestleClip = 1;

    Ref<Main_Input> _Input;
    Ref<AudioSource> _AudioSource;
    AudioClips _audioClip;

    void Play(int clip);
    void Stop() { _AudioSource->Stop(); }
    /// The wind, as loud as he is running.
    void PlayMove();

    void Start() override;

private:
    Routine FollowRun();
};

}  // namespace thornveil
