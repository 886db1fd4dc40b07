/*
 * Turns the blocks of an offline mix into a recording and a set of figures for each sound.
 * Listening makes the recorder both the receiver of the output and the tap on the mixer. Started
 * opens a window for an effect, Effect adds that effect's energy to it, and Music adds the
 * music's, closes the windows that are full and moves frame_ on. A block's effects therefore have
 * to arrive before its music, or they would be placed one block late.
 */
#include "playtest/mix_recorder.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/audio/offline_audio.hpp"

namespace thornveil::playtest {
namespace {

constexpr std::size_t kWindowFrames = 4 * kSampleRate / 10;

// The floor keeps silence finite: an energy of 1 over 0.01 gives 20 dB, over nothing 200 dB, and
// nothing over nothing 0.
double Ratio(double energy, double reference) {
    return 10 * std::log10(std::max(energy, 1e-20) / std::max(reference, 1e-20));
}

std::string TakeName(std::string_view file) {
    if (const auto at = file.rfind("sound/"); at != std::string_view::npos) file.remove_prefix(at);
    if (const auto dot = file.rfind('.'); dot != std::string_view::npos) file.remove_suffix(file.size() - dot);
    return std::string(file);
}

}  // namespace

SessionSettings Listening(MixRecorder& recorder, SessionSettings settings) {
    settings.sound = [&recorder] {
        return std::make_unique<OfflineAudio>(
            [&recorder](const std::int16_t* stereo, std::size_t frames) { recorder.Heard(stereo, frames); }, &recorder);
    };
    return settings;
}

std::string SoundKind(std::string_view take) {
    std::string kind = TakeName(take);
    const auto underscore = kind.rfind('_');
    // Only digits up to the end count as a number: "hit_2" becomes "hit", while "hit_" and
    // "hit_a2" stay whole.
    if (underscore != std::string::npos && underscore + 1 < kind.size() &&
        std::all_of(kind.begin() + static_cast<std::ptrdiff_t>(underscore) + 1, kind.end(),
                    [](unsigned char c) { return std::isdigit(c); })) {
        kind.resize(underscore);
    }
    return kind;
}

void MixRecorder::Begin(double seconds) {
    begun_ = true;
    // The mix's frame count runs from before the recording, so the start is noted here and not
    // reset. Output already kept is not cleared and counts towards the new length.
    begunAt_ = frame_;
    wanted_ = static_cast<std::size_t>(seconds * kSampleRate);
}

double MixRecorder::Seconds() const {
    return static_cast<double>(output_.size()) / 2 / kSampleRate;
}

void MixRecorder::Heard(const std::int16_t* stereo, std::size_t frames) {
    if (!begun_) return;
    // The inner minimum keeps the unsigned subtraction from wrapping. With 1,000 frames wanted and
    // 900 held, a block of 256 gives its first 100.
    frames = std::min(frames, wanted_ - std::min(wanted_, output_.size() / 2));
    output_.insert(output_.end(), stereo, stereo + 2 * frames);
    for (std::size_t i = 0; i < frames; ++i) {
        meter_.Add(static_cast<float>(stereo[2 * i]) / 32768, static_cast<float>(stereo[2 * i + 1]) / 32768);
    }
}

void MixRecorder::Started(const VoiceStart& start) {
    if (!begun_ || IsDone()) return;
    soundOf_[start.voice] = sounds_.size();
    sounds_.push_back({.seconds = static_cast<double>(frame_ - begunAt_) / kSampleRate,
                       .take = TakeName(start.take),
                       .music = start.bus == Bus::Music});
    // Sounds on other buses get no window, so their three ratios stay 0.
    if (start.bus == Bus::Effects) open_[start.voice] = {.sound = sounds_.size() - 1, .from = frame_};
}

void MixRecorder::Effect(IAudioOutput::Voice voice, const float* stereo, std::size_t frames) {
    const auto sound = soundOf_.find(voice);
    // A voice that started before the recording or after its end has no entry.
    if (sound == soundOf_.end()) return;
    float& peak = sounds_[sound->second].peak;
    for (std::size_t i = 0; i < 2 * frames; ++i) peak = std::max(peak, std::abs(stereo[i]));

    const auto window = open_.find(voice);
    if (window == open_.end()) return;
    Window& w = window->second;
    for (std::size_t i = 0; i < frames && frame_ + i < w.from + kWindowFrames; ++i) {
        for (int c = 0; c < 2; ++c) {
            const double x = stereo[2 * i + c];
            const double k = w.weighting[c](x), phone = w.phone[c](x), presence = w.presence[c](x);
            w.own += k * k;
            w.ownPhone += phone * phone;
            w.ownPresence += presence * presence;
        }
    }
}

void MixRecorder::Music(const float* stereo, std::size_t frames) {
    musicEnergy_.resize(frames);
    musicPresenceEnergy_.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        musicEnergy_[i] = musicPresenceEnergy_[i] = 0;
        for (int c = 0; c < 2; ++c) {
            const double k = musicWeighting_[c](stereo[2 * i + c]), presence = musicPresence_[c](stereo[2 * i + c]);
            musicEnergy_[i] += k * k;
            musicPresenceEnergy_[i] += presence * presence;
        }
    }
    for (auto it = open_.begin(); it != open_.end();) {
        Window& w = it->second;
        // An effect that falls silent early is still set against the music of the whole window.
        for (std::size_t i = 0; i < frames && frame_ + i < w.from + kWindowFrames; ++i) {
            w.music += musicEnergy_[i];
            w.musicPresence += musicPresenceEnergy_[i];
        }
        if (frame_ + frames < w.from + kWindowFrames) {
            ++it;
            continue;
        }
        Sound& sound = sounds_[w.sound];
        sound.overMusicLu = Ratio(w.own, w.music);
        sound.presenceOverMusicDb = Ratio(w.ownPresence, w.musicPresence);
        sound.phoneLossDb = Ratio(w.own, w.ownPhone);
        it = open_.erase(it);
    }
    frame_ += frames;
}

}  // namespace thornveil::playtest
