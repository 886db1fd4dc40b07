#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

class Animator;
class AudioSource;
class Collider;

/// Sounds a step when the trigger on its object comes down on a "Floor" while its fighter walks or runs.
class Foot : public Component {
public:
    AudioClipPtr _audioClips;

    void Start() override;

private:
    void OnTouch(const Collider& ground);

    Ref<Animator> _animator;
    Ref<AudioSource> _audioSource;
};

}  // namespace thornveil
