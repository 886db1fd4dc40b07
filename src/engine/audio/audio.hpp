#pragma once

#include <memory>

#include "engine/audio/audio_output.hpp"
#include "engine/core/event.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

class AudioSource;

/// The run's sound: `RunState<Audio>()`.
struct Audio {
    /// Raised for every sound that starts, heard or not.
    Event<const AudioSource&, const AudioClip&> played;
    /// Without one the game is silent, and plays exactly the same.
    std::unique_ptr<IAudioOutput> output;
    /// The ears, usually on the camera. Without them every sound is in the middle.
    Ref<Object> listener;
};

/// Makes its object the place from which sounds are heard.
class AudioListener : public Component {
public:
    void OnEnable() override;
};

}  // namespace thornveil
