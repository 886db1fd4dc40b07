#pragma once

#include <functional>

#include "engine/audio/mixer_output.hpp"

namespace thornveil {

/// The run's sound as the speakers would get it, mixed by the same mixer, but on the run's own clock and as fast as the
/// run goes: what a frame started is heard from the moment that frame ends.
class OfflineAudio final : public MixerOutput {
public:
    /// Is given the output, stereo and interleaved, a frame at a time.
    using Heard = std::function<void(const std::int16_t* stereo, std::size_t frames)>;

    /// `tap`, which may be empty, hears the parts of the mix as well; it must outlive this.
    explicit OfflineAudio(Heard heard, IMixTap* tap = nullptr) : heard_(std::move(heard)), tap_(tap) {}

protected:
    std::vector<Voice> Hand(std::vector<MixCommand>& commands) override;

private:
    Mixer mixer_{true};
    Heard heard_;
    IMixTap* tap_;
    std::vector<std::int16_t> block_;
    std::int64_t rendered_ = 0;  ///< Frames.
    double began_ = -1;          ///< On the real clock.
};

}  // namespace thornveil
