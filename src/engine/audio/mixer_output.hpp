#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/mixer.hpp"
#include "engine/core/event.hpp"
#include "engine/core/random.hpp"

namespace thornveil {

/// The game's side of the mixer. It gathers what a frame asks for and hands it over once the frame has been played,
/// so that a sound started and turned down in one frame is only ever heard turned down. Each playing of a short sound
/// takes another take than the last one, a little higher or lower and louder or softer, so that no two are the same.
class MixerOutput : public IAudioOutput {
public:
    /// Starts handing over with the current run's frames.
    MixerOutput();

    Voice Start(const AudioClip& clip, bool loop, Bus bus, Loudness loudness) override;
    bool IsSounding(Voice voice) const override { return sounding_.contains(voice); }
    void Adjust(Voice voice, Loudness loudness) override;
    void Stop(Voice voice) override;

protected:
    /// Gives the mixer the frame's commands, which it may keep, and returns the voices that have ended meanwhile.
    virtual std::vector<Voice> Hand(std::vector<MixCommand>& commands) = 0;

private:
    void HandOver();

    std::vector<MixCommand> pending_;
    std::set<Voice> sounding_;
    std::map<std::string, std::shared_ptr<const Pcm>> loaded_;  ///< By file.
    std::map<std::string, std::size_t> lastTake_;               ///< By clip.
    Random variation_;
    Voice lastVoice_ = 0;
    Subscription frames_;
};

}  // namespace thornveil
