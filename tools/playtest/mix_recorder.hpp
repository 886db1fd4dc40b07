#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/mixer.hpp"
#include "playtest/loudness.hpp"
#include "playtest/session.hpp"

namespace thornveil::playtest {

/// Listens to an offline mix for a while: keeps its output, meters it, and measures every sound that starts in its
/// first 400 ms against the music heard meanwhile.
class MixRecorder final : public IMixTap {
public:
    /// One sound that started.
    struct Sound {
        double seconds = 0;  ///< From the start of the recording.
        std::string take;    ///< Such as "sound/impact/hit_2".
        bool music = false;
        double overMusicLu = 0;          ///< K-weighted, in its first 400 ms.
        double presenceOverMusicDb = 0;  ///< The same in the 1 to 5 kHz band, unweighted.
        double phoneLossDb = 0;          ///< What a phone speaker's high-pass takes of its loudness.
        float peak = 0;                  ///< Its own highest sample in the mix, as long as it sounds.
    };

    /// Records from now on, for that long.
    void Begin(double seconds);
    bool IsDone() const { return begun_ && output_.size() >= 2 * wanted_; }
    double Seconds() const;

    /// The output, as `OfflineAudio` hands it over.
    void Heard(const std::int16_t* stereo, std::size_t frames);

    void Started(const VoiceStart& start) override;
    void Effect(IAudioOutput::Voice voice, const float* stereo, std::size_t frames) override;
    void Music(const float* stereo, std::size_t frames) override;

    const std::vector<std::int16_t>& Output() const { return output_; }
    const LoudnessMeter& Meter() const { return meter_; }
    /// In the order they started; a sound's figures are complete once its 400 ms are over.
    const std::vector<Sound>& Sounds() const { return sounds_; }

private:
    /// The first 400 ms of one sound.
    struct Window {
        std::size_t sound = 0;  ///< In `sounds_`.
        std::size_t from = 0;   ///< The mix's frame.
        std::array<Filter, 2> weighting{Filter::KWeighting(), Filter::KWeighting()};
        std::array<Filter, 2> phone{Filter::PhoneKWeighting(), Filter::PhoneKWeighting()};
        std::array<Filter, 2> presence{Filter::Presence(), Filter::Presence()};
        double own = 0, ownPhone = 0, ownPresence = 0, music = 0, musicPresence = 0;
    };

    bool begun_ = false;
    std::size_t wanted_ = 0;  ///< Frames.
    std::size_t frame_ = 0;   ///< Of the mix, counted by the music bus's blocks.
    std::size_t begunAt_ = 0;
    std::vector<std::int16_t> output_;
    LoudnessMeter meter_;
    std::vector<Sound> sounds_;
    std::map<IAudioOutput::Voice, std::size_t> soundOf_;
    std::map<IAudioOutput::Voice, Window> open_;
    std::array<Filter, 2> musicWeighting_{Filter::KWeighting(), Filter::KWeighting()};
    std::array<Filter, 2> musicPresence_{Filter::Presence(), Filter::Presence()};
    std::vector<double> musicEnergy_, musicPresenceEnergy_;
};

/// `settings`, with the run's sound mixed offline for `recorder`, which must outlive the session.
SessionSettings Listening(MixRecorder& recorder, SessionSettings settings);

/// "sound/impact/hit" for ".../sound/impact/hit_2.wav".
std::string SoundKind(std::string_view take);

}  // namespace thornveil::playtest
