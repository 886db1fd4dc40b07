#include "engine/audio/mixer_output.hpp"

#include <cmath>
#include <future>

#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

constexpr float kPitchCents = 35;  // Either way: enough to tell two blows apart, too little to hear as a pitch.
constexpr float kLevelDb = 1;

}  // namespace

MixerOutput::MixerOutput()
    // A generator of its own, so that a run plays the same with sound or without.
    : variation_(Engine::Current().Settings().seed),
      frames_(Engine::Current().On(Phase::Present).Subscribe([this] { HandOver(); })) {}

IAudioOutput::Voice MixerOutput::Start(const AudioClip& clip, bool loop, Bus bus, Loudness loudness) {
    VoiceStart start{.voice = ++lastVoice_, .loop = loop, .bus = bus, .loudness = loudness};
    std::size_t take = 0;
    if (const std::size_t takes = clip.Takes().size(); takes > 1) {
        const auto last = lastTake_.find(clip.Path());
        take = static_cast<std::size_t>(variation_.Range(0, static_cast<int>(takes) - (last != lastTake_.end())));
        if (last != lastTake_.end() && take >= last->second) ++take;
        lastTake_[clip.Path()] = take;
    }
    const std::string& file = clip.Takes()[take];
    start.take = file;
    if (clip.IsStreamed()) {
        start.stream = std::async(std::launch::async, [file]() -> std::shared_ptr<MusicStream> {
            try {
                return std::make_shared<MusicStream>(file);
            } catch (const AssetError&) {
                return nullptr;  // It opened when the clip was loaded; a file that has gone since plays nothing.
            }
        });
    } else {
        auto& pcm = loaded_[file];
        if (!pcm) pcm = Pcm::Load(file);
        start.pcm = pcm;
    }
    if (!loop) {
        start.pitch = std::exp2(variation_.Range(-kPitchCents, kPitchCents) / 1200);
        start.level = std::pow(10.0f, variation_.Range(-kLevelDb, kLevelDb) / 20);
    }
    pending_.emplace_back(std::move(start));
    sounding_.insert(lastVoice_);
    return lastVoice_;
}

void MixerOutput::Adjust(Voice voice, Loudness loudness) {
    if (!IsSounding(voice)) return;
    // Started in this frame: it is first heard at the loudness that the frame ends with.
    for (MixCommand& command : pending_) {
        if (auto* start = std::get_if<VoiceStart>(&command); start && start->voice == voice) {
            start->loudness = loudness;
            return;
        }
    }
    pending_.emplace_back(VoiceAdjust{voice, loudness});
}

void MixerOutput::Stop(Voice voice) {
    if (sounding_.erase(voice) > 0) pending_.emplace_back(VoiceStop{voice});
}

void MixerOutput::HandOver() {
    for (const Voice ended : Hand(pending_)) sounding_.erase(ended);
    pending_.clear();
}

}  // namespace thornveil
