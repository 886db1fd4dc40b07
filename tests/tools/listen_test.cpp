/*
 * Plays whole sessions into a recorder and examines both the list of sounds and the mixed samples.
 * The first test fights the same bot with effects at full volume and then muted, and the second
 * follows the music from the title into the duel.
 */
#include <gmock/gmock.h>

#include "playtest/bots/bot.hpp"
#include "playtest/mix_recorder.hpp"

namespace thornveil::playtest {
namespace {

/// The starts of one kind of sound from `seconds` on, for a tenth of a second.
int StartsAt(const MixRecorder& recorder, std::string_view kind, double seconds) {
    return static_cast<int>(std::ranges::count_if(recorder.Sounds(), [&](const MixRecorder::Sound& sound) {
        return SoundKind(sound.take) == kind && sound.seconds >= seconds && sound.seconds < seconds + 0.1;
    }));
}

TEST(Listen, TheMixClicksOnceForStartKeepsUnderItsCeilingAndHeedsTheEffectsVolume) {
    for (const float effects : {1.0f, 0.0f}) {
        SCOPED_TRACE(effects);
        MixRecorder recorder;
        Session session(Listening(recorder, {.unlocked = 1, .soundVolume = effects}));
        session.ReachTitle();
        recorder.Begin(12);
        session.Click("Start");
        // Set back by one frame, so that a click begun in the latest frame still falls within the
        // window.
        const double pressed = recorder.Seconds() - session.FrameSeconds();
        session.Run(0.2f);
        EXPECT_EQ(StartsAt(recorder, "sound/ui/click", pressed), 1);

        session.ChooseOpponent(1);
        session.StartFight();
        const auto bot = Bot::Make("masher", 1);
        while (!recorder.IsDone()) {
            if (Session::Opponent()->HasStarted()) bot->Play(*Session::Opponent());
            session.Frame();
        }

        EXPECT_LE(recorder.Meter().TruePeakDb(), -1);
        // std::abs works on int here, so a sample of -32768 becomes 32768 and is caught too.
        EXPECT_FALSE(std::ranges::any_of(recorder.Output(), [](std::int16_t s) { return std::abs(s) >= 32767; }));
        int effectsHeard = 0, effectsPlayed = 0;
        for (const auto& sound : recorder.Sounds()) {
            effectsPlayed += sound.music ? 0 : 1;
            // A muted effect is still listed but has a peak of 0. With the volume at 0 the heard
            // count must therefore be 0, while the played count still passes 20.
            effectsHeard += !sound.music && sound.peak > 0 ? 1 : 0;
        }
        EXPECT_GT(effectsPlayed, 20);
        EXPECT_EQ(effectsHeard, effects > 0 ? effectsPlayed : 0);
        EXPECT_EQ(session.Errors(), 0);
    }
}

TEST(Listen, EveryPieceOfMusicPlaysOnTheMusicBusFromTheTitleOn) {
    MixRecorder recorder;
    Session session(Listening(recorder, {}));
    // Recording begins before the title here, so that the first piece is caught as it starts.
    recorder.Begin(8);
    session.ReachChoiceScreen();
    session.ChooseOpponent(0);
    session.StartFight();
    std::vector<std::string> pieces;
    for (const auto& sound : recorder.Sounds()) {
        // A piece on the wrong bus gets a suffix and so breaks the exact match below, which also
        // fixes the order and forbids repeats.
        if (sound.take.starts_with("sound/music/"))
            pieces.push_back(sound.take + (sound.music ? "" : " on the effects bus"));
    }
    EXPECT_THAT(pieces, testing::ElementsAre("sound/music/camp", "sound/music/duel"));
}

}  // namespace
}  // namespace thornveil::playtest
