#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_device.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;

/// Keeps each voice sounding until it is stopped.
struct FakeOutput : IAudioOutput {
    Voice Start(const AudioClip&, bool, Loudness loudness) override {
        voices[++last] = loudness;
        return last;
    }
    bool IsSounding(Voice voice) const override { return voices.contains(voice); }
    void Adjust(Voice voice, Loudness loudness) override { voices.at(voice) = loudness; }
    void Stop(Voice voice) override { voices.erase(voice); }

    std::map<Voice, Loudness> voices;
    Voice last = 0;
};

class AudioTest : public EngineTest {
protected:
    static std::map<IAudioOutput::Voice, Loudness>& Listen() {
        auto& output = RunState<Audio>().output = std::make_unique<FakeOutput>();
        return static_cast<FakeOutput&>(*output).voices;
    }

    AudioSource& source = NewObject("Speaker").Add<AudioSource>();
    AudioClipPtr click = LoadClip("sound/ui/click");
    AudioClipPtr music = LoadClip("sound/music/camp");
};

TEST_F(AudioTest, WithoutADeviceSoundsAreStillAnnouncedAndTimed) {
    setenv("SDL_AUDIODRIVER", "none at all", 1);
    OpenAudioDevice();
    ASSERT_FALSE(RunState<Audio>().output);
    std::vector<std::string> heard;
    RunState<Audio>().played.Subscribe(source,
                                       [&](const auto&, const AudioClip& clip) { heard.push_back(clip.Path()); });

    Time().timeScale = 0;
    source.clip = click;
    source.Play();
    source.PlayOneShot(nullptr);
    source.PlayOneShot(music);
    RunSeconds(click->Length() - 0.05f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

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
    RunFrames(1);
    ASSERT_EQ(voices.size(), 2u) << "playing again replaces the clip and leaves the one-shot";
    for (const auto& [voice, loudness] : voices) EXPECT_FLOAT_EQ(loudness.left, 0.4f);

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
    camera.SetPosition({0, 0, -47});
    source.Owner().SetPosition({8, 0, 0});
    source.spatialBlend = 0.2f;
    source.PlayOneShot(click);
    EXPECT_FLOAT_EQ(voices.at(1).left, 0.8f);
    EXPECT_FLOAT_EQ(voices.at(1).right, 1);

    camera.SetPosition({8, 0, -47});
    RunFrames(1);
    EXPECT_FLOAT_EQ(voices.at(1).left, 1);
}

TEST_F(AudioTest, TheMixerFreesTheChannelsOfSilentLoopsAndNeverConfusesVoices) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    OpenAudioDevice();
    ASSERT_TRUE(RunState<Audio>().output);
    IAudioOutput& mixer = *RunState<Audio>().output;

    const auto first = mixer.Start(*music, true, {0, 0});
    mixer.Stop(first);
    for (int i = 0; i < 100; ++i) mixer.Stop(mixer.Start(*click, true, {0, 0}));
    const auto last = mixer.Start(*music, true, {1, 0.5f});
    mixer.Stop(first);
    mixer.Start(*LoadClip("sound/music/duel"), true, {});
    EXPECT_FALSE(mixer.IsSounding(first));
    EXPECT_TRUE(mixer.IsSounding(last));
}

TEST(AudioClipTest, AMissingOrCutShortFileIsABrokenAsset) {
    const TempFolder folder;
    const Engine engine({.assetFolder = folder.Path()});
    std::filesystem::copy_file(BakedAssetFolder() + "/sound/ui/click.wav", Resources::FilePath("cut.wav"));
    std::filesystem::resize_file(Resources::FilePath("cut.wav"), 1000);

    EXPECT_THROW(LoadClip("cut"), AssetError);
    EXPECT_THROW(LoadVariants("missing"), AssetError);
}

TEST_F(AudioTest, TheMusicIsLongAndLoopsWithoutAStepOrAGap) {
    EXPECT_EQ(LoadVariants("sound/impact/parry").size(), 5u);
    for (const auto& piece : LoadClips({"sound/music/camp", "sound/music/duel", "sound/music/encounter"})) {
        SCOPED_TRACE(piece->Path());
        EXPECT_GE(piece->Length(), 30);

        std::array<std::int16_t, 2000> start{}, end{};  // Left and right in turn.
        std::ifstream file(piece->File(), std::ios::binary);
        file.seekg(44).read(reinterpret_cast<char*>(start.data()), sizeof start);
        file.seekg(-std::ssize(end) * 2, std::ios::end).read(reinterpret_cast<char*>(end.data()), sizeof end);
        int steepest = 0;
        for (std::size_t i = 2; i < end.size(); ++i) steepest = std::max(steepest, std::abs(end[i] - end[i - 2]));
        EXPECT_GT(steepest, 5);
        EXPECT_LE(std::abs(start[0] - end[end.size() - 2]), steepest);
        EXPECT_LE(std::abs(start[1] - end.back()), steepest);
    }
}

}  // namespace
}  // namespace thornveil
