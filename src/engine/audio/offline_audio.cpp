/*
 * Renders as many sample frames as the real clock has moved on since the last hand-over, then
 * applies the new commands.
 */
#include "engine/audio/offline_audio.hpp"

#include <cmath>

#include "engine/scene/engine.hpp"

namespace thornveil {

std::vector<IAudioOutput::Voice> OfflineAudio::Hand(std::vector<MixCommand>& commands) {
    const double now = Engine::Current().Time().RealNow();
    if (began_ < 0) began_ = now;
    // Counted from the first call, so that rounding never adds up: 1/60 s makes 735 frames due,
    // 2/60 s makes 1470.
    const auto due = static_cast<std::int64_t>(std::llround((now - began_) * kSampleRate));
    if (due > rendered_) {
        block_.resize(static_cast<std::size_t>(2 * (due - rendered_)));
        mixer_.Render(block_.data(), block_.size() / 2, tap_);
        heard_(block_.data(), block_.size() / 2);
        rendered_ = due;
    }
    mixer_.Apply(commands, tap_);
    return mixer_.TakeEnded();
}

}  // namespace thornveil
