/*
 * Checks how sources, outputs and the limiter behave together, with each test choosing the output
 * it puts into RunState<Audio>(). Without an output, sources still announce and time their clips;
 * a fake one records the loudness of each voice; a mixer on SDL's dummy driver and an offline one
 * show how voices are told apart and how takes are chosen. The seam of the music and the limiter
 * are checked on plain sample buffers, with no output involved.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>

#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/limiter.hpp"
#include "engine/audio/offline_audio.hpp"
#include "engine/audio/sound_data.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;

/// Keeps each voice sounding until it is stopped.
struct FakeOutput : IAudioOutput {
    Voice Start(const AudioClip&, bool, Bus, Loudness loudness) override {
        // Voices count up from 1 and are not reused, so a test can name its first voice as 1.
        voices[++last] = loudness;
        return last;
    }
    bool IsSounding(Voice voice) const override { return voices.contains(voice); }
    // Throws for a voice that has been stopped, so an adjustment that comes too late does not pass
    // unnoticed.
    void Adjust(Voice voice, Loudness loudness) override { voices.at(voice) = loudness; }
    void Stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Loudness> voices;
    Voice last = 0;
};

class AudioTest : public EngineTest {
protected:
    // The returned map lives inside the output, so it is valid only until the output is replaced.
    static std::map<IAudioOutput::Voice, Loudness>& Listen() {
        auto& output = RunState<Audio>().output = std::make_unique<FakeOutput>();
        return static_cast<FakeOutput&>(*output).voices;
    }

    AudioSource& source = NewObject("Speaker").Add<AudioSource>();
    AudioClipPtr click = LoadClip("sound/ui/click");
    AudioClipPtr music = LoadClip("sound/music/camp");
};

TEST_F(AudioTest, WithoutADeviceSoundsAreStillAnnouncedAndTimed) {
    // SDL knows no driver of this name, so opening fails. The variable must be set before the
    // device is opened and stays set for the process, which is why the test that needs a device
    // sets its own.
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    OpenAudioDevice();
    ASSERT_FALSE(RunState<Audio>().output);
    std::vector<std::string> heard;
    RunState<Audio>().played.Subscribe(source,
                                       [&](const auto&, const AudioClip& clip) { heard.push_back(clip.Path()); });

    // Game time stands still, yet the clip must run out: sounds are timed by real time.
    Time().timeScale = 0;
    source.clip = click;
    source.Play();
    // A one-shot without a clip is passed over and leaves no entry in heard.
    source.PlayOneShot(nullptr);
    source.PlayOneShot(music);
    RunSeconds(click->Length() - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    // From 0.05 seconds before the clip's end to 0.05 seconds after it.
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    // A source whose owner is inactive announces nothing, so heard stays at two entries.
    source.Owner().SetActive(false);
    source.PlayOneShot(click);
    EXPECT_THAT(heard, ElementsAre("sound/ui/click", "sound/music/camp"));
}

TEST_F(AudioTest, VolumeAndStoppingReachEverythingThatPlays) {
    const auto& voices = Listen();
    source.clip = music;
    source.Play();
    source.PlayOneShot(click);
    source.Play();
    source.volume = 0.4f;
    // The volume changed after both voices had started, so a frame has to run to carry it to them.
    RunFrames(1);
    ASSERT_EQ(voices.size(), 2u) << "playing again replaces the clip and leaves the one-shot";
    for (const auto& [voice, loudness] : voices) EXPECT_FLOAT_EQ(loudness.left, 0.4f);

    // Stops the clip and the one-shot alike, with no frame needed in between.
    source.Stop();
    EXPECT_TRUE(voices.empty());

    source.Play();
    Destroy(source);
    RunFrames(1);
    EXPECT_TRUE(voices.empty());
}

TEST_F(AudioTest, SpatialBlendPansByWhatIsSeenAndNotByDepth) {
    const auto& voices = Listen();
    Object& camera = NewObject("Camera");
    camera.Add<AudioListener>();
    // The source is 8 to the right and 47 away in depth. The left ear loses the whole blend, 1 -
    // 0.2 = 0.8, and the right keeps 1. If depth counted, the source would seem almost straight
    // ahead and the left would hardly drop.
    camera.SetPosition({0, 0, -47});
    source.Owner().SetPosition({8, 0, 0});
    source.spatialBlend = 0.2f;
    source.PlayOneShot(click);
    EXPECT_FLOAT_EQ(voices.at(1).left, 0.8f);
    EXPECT_FLOAT_EQ(voices.at(1).right, 1);

    // The camera now faces the source, and a one-shot that is already sounding must be panned
    // anew.
    camera.SetPosition({8, 0, -47});
    RunFrames(1);
    EXPECT_FLOAT_EQ(voices.at(1).left, 1);
}

TEST_F(AudioTest, TheSpeakersNeverConfuseVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    OpenAudioDevice();
    ASSERT_TRUE(RunState<Audio>().output);
    IAudioOutput& mixer = *RunState<Audio>().output;

    const auto first = mixer.Start(*music, true, Bus::Music, {0, 0});
    mixer.Stop(first);
    // Starts and stops enough voices to go round the mixer's channels, so an id that merely named
    // a channel would come up again.
    for (int i = 0; i < 100; ++i) mixer.Stop(mixer.Start(*click, true, Bus::Effects, {0, 0}));
    const auto last = mixer.Start(*music, true, Bus::Music, {1, 0.5f});
    // A stale id must do nothing, even if the place it once had now belongs to last.
    mixer.Stop(first);
    // A second piece on the same bus must not end the one that is sounding.
    mixer.Start(*LoadClip("sound/music/duel"), true, Bus::Music, {});
    EXPECT_FALSE(mixer.IsSounding(first));
    EXPECT_TRUE(mixer.IsSounding(last));
}

TEST(AudioClipTest, AMissingOrCutShortFileIsABrokenAsset) {
    const TempFolder folder;
    const Engine engine({.assetFolder = folder.Path()});
    // The engine must exist by now, since FilePath leads into the folder it was given.
    std::filesystem::copy_file(BakedAssetFolder() + "/sound/ui/click_1.wav", Resources::FilePath("cut.wav"));
    // The header stays and promises more samples than the file still holds.
    std::filesystem::resize_file(Resources::FilePath("cut.wav"), 1000);

    EXPECT_THROW(LoadClip("cut"), AssetError);
    EXPECT_THROW(LoadClip("missing"), AssetError);
}

TEST_F(AudioTest, TheMusicIsLongAndLoopsWithoutAStepOrAGap) {
    for (const auto& piece : LoadClips({"sound/music/camp", "sound/music/duel", "sound/music/encounter"})) {
        SCOPED_TRACE(piece->Path());
        ASSERT_TRUE(piece->IsStreamed());
        EXPECT_GE(piece->Length(), 30);

        // Around the seam, as the mixer reads it: the last 1000 frames and then the first 1000.
        MusicStream stream(piece->File());
        const auto frames = static_cast<std::size_t>(std::lround(piece->Length() * kSampleRate));
        // Read counts frames while the buffers count floats, two to a frame. Reading runs on past
        // the end into the start, so seam holds 2000 frames and the new pass begins at float 2000.
        std::vector<float> skipped(2 * (frames - 1000)), seam(4000);
        stream.Read(skipped.data(), frames - 1000);
        stream.Read(seam.data(), 2000);
        // A continuous join steps no further than the waveform does on either side of it. The tail alone is too
        // narrow a measure: a piece may end softly and start fuller, and the codec's own error is larger than a
        // soft tail's steps.
        float steepest = 0;
        for (std::size_t i = 2; i < seam.size(); ++i) {
            // The same ear's previous sample is two floats back. Frame 1000 is the join itself and
            // is left out, as it is what gets measured against the others.
            if (i / 2 != 1000) steepest = std::max(steepest, std::abs(seam[i] - seam[i - 2]));
        }
        // Silence on both sides would let any silent join pass, so the waveform must really move
        // here.
        EXPECT_GT(steepest, 2e-4f);
        for (std::size_t ear = 0; ear < 2; ++ear) EXPECT_LE(std::abs(seam[2000 + ear] - seam[1998 + ear]), steepest);
    }
}

/// Hears what the mixer is told to start.
struct StartsHeard : IMixTap {
    void Started(const VoiceStart& start) override { starts.push_back(start); }
    void Effect(IAudioOutput::Voice, const float*, std::size_t) override {}
    void Music(const float*, std::size_t) override {}

    std::vector<VoiceStart> starts;
};

TEST_F(AudioTest, NoPlayingRepeatsTheTakeOrTheSoundOfTheLast) {
    StartsHeard heard;
    // The mixed samples are dropped; only the tap's record of starts matters.
    RunState<Audio>().output = std::make_unique<OfflineAudio>([](const std::int16_t*, std::size_t) {}, &heard);
    const AudioClipPtr parry = LoadClip("sound/impact/parry");
    for (int i = 0; i < 30; ++i) {
        source.PlayOneShot(parry);
        source.PlayOneShot(click);
        RunFrames(1);
    }

    ASSERT_EQ(heard.starts.size(), 60u);
    std::set<std::string> parries;
    // The two clips alternate, so the start two places back is the last one of the same clip: even
    // places are parries, odd ones clicks.
    for (std::size_t i = 2; i < heard.starts.size(); ++i) {
        const VoiceStart &now = heard.starts[i], &last = heard.starts[i - 2];
        EXPECT_FALSE(now.take == last.take && now.pitch == last.pitch && now.level == last.level);
        // A parry must change its take each time, while a click may repeat its take if pitch or
        // level differs.
        if (i % 2 == 0) EXPECT_NE(now.take, last.take);
        if (i % 2 == 0) parries.insert(now.take);
    }
    // Thirty parries must be enough for every take to be heard.
    EXPECT_EQ(parries.size(), parry->Takes().size());
}

TEST(LimiterTest, HoldsPeaksBetweenTheSamplesUnderItsCeilingAndPassesQuietSoundUntouched) {
    // A quarter of the rate, sampled off its crests: the samples show 0.71 of the wave's true peak.
    const auto wave = [](std::size_t frame, float crest) {
        return crest * std::sin(std::numbers::pi_v<float> * (static_cast<float>(frame) / 2 + 0.25f));
    };
    constexpr std::size_t kSamples = 40000, kQuietSamples = 20000;  // Left and right in turn.
    // The first crest is under the ceiling and must pass as it is; the second must be brought
    // down.
    for (const float crest : {0.5f, 2.0f}) {
        SCOPED_TRACE(crest);
        Limiter limiter(0.86f);
        std::vector<float> stereo(kSamples);
        // Both ears get the same frame, quiet for the first 10000 frames and at the crest for the
        // rest.
        for (std::size_t i = 0; i < kSamples; ++i) stereo[i] = wave(i / 2, i < kQuietSamples ? 0.1f : crest);
        std::vector<float> heard = stereo;
        limiter.Process(heard.data(), heard.size() / 2);

        // One meter for each ear, since consecutive samples in the buffer belong to different
        // ears.
        std::array<TruePeak, 2> peaks;
        float peak = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) peak = std::max(peak, peaks[i % 2].Push(heard[i]));
        EXPECT_LE(peak, 0.86f * 1.01f);
        // The latency is in frames, hence twice as many floats. The loop ends that much early, so
        // i + late stays inside the quiet part.
        const std::size_t late = 2 * Limiter::kLatency;
        for (std::size_t i = kQuietSamples / 2; i < kQuietSamples - late; ++i)
            ASSERT_FLOAT_EQ(heard[i + late], stereo[i]);
        if (crest < 0.86f) EXPECT_FLOAT_EQ(heard.back(), stereo[kSamples - 1 - late]);
    }
}

}  // namespace
}  // namespace thornveil
