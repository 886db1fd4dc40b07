#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.hpp"

namespace thornveil {

/// How loud a sound is in each ear, from 0 to 1.
struct Loudness {
    float left = 1;
    float right = 1;
};

/// Which part of the mix a sound joins: each has a gain of its own, and the music ducks under the effects.
enum class Bus : std::uint8_t { Effects, Music };

/// Where sounds are heard.
class IAudioOutput {
public:
    /// One playing of a clip. It is never used twice, and once it has ended every call on it does nothing.
    using Voice = std::uint64_t;

    virtual ~IAudioOutput() = default;

    virtual Voice Start(const AudioClip& clip, bool loop, Bus bus, Loudness loudness) = 0;
    virtual bool IsSounding(Voice voice) const = 0;
    virtual void Adjust(Voice voice, Loudness loudness) = 0;
    virtual void Stop(Voice voice) = 0;
};

}  // namespace thornveil
