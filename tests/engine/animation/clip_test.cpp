/*
 * Checks that sampling a clip finds the right keys for a moment, both on small clips with known
 * answers and on the fighters' baked ones. For the baked clips WalkedPose works out the same pose
 * by a plain walk through the keys, and ExpectSamePose compares the two exactly. The last test
 * covers looping, holding and a time that is not a number.
 */
#include "engine/animation/clip.hpp"

#include <limits>

#include <gmock/gmock.h>

#include "engine/animation/model.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ClipTest = EngineTest;

/// A track's value at a moment, found by walking its keys one by one.
template <typename Value, typename Blend>
Value WalkedValue(const Keys<float>& times, const Keys<Value>& values, float seconds, Blend blend) {
    // Needs at least one key, and as many values as times. A moment before the first key holds the
    // first value.
    if (seconds <= times.front()) return values.front();
    for (size_t next = 1; next < times.size(); ++next) {
        // Strictly less, so a moment that falls on a key starts the next span with weight 0, and
        // the last key's moment falls through to the last value.
        if (seconds < times[next]) {
            const float weight = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
            return blend(values[next - 1], values[next], weight);
        }
    }
    return values.back();
}

/// The pose of a clip that does not loop, track by track.
Pose WalkedPose(const Clip& clip, size_t bones, float seconds) {
    const auto mix = [](const Vec3& from, const Vec3& to, float weight) { return glm::mix(from, to, weight); };
    // Bones without a track keep what a new Pose holds, as they do in the pose the clip is sampled
    // into.
    Pose pose(bones);
    for (const TrackSet& set : clip.tracks) {
        for (const auto& track : set.positions) {
            pose[track.bone].position = WalkedValue(set.times, track.values, seconds, mix);
        }
        for (const auto& track : set.rotations) {
            // Blends with the engine's own function, so a difference points to the choice of keys
            // or the weight, not to the blending.
            pose[track.bone].rotation = WalkedValue(set.times, track.values, seconds, BlendRotations);
        }
        for (const auto& track : set.scales)
            pose[track.bone].scale = WalkedValue(set.times, track.values, seconds, mix);
    }
    return pose;
}

void ExpectSamePose(const Pose& actual, const Pose& expected) {
    // Stops here when the sizes differ, since the loop would index past the shorter pose.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t bone = 0; bone < actual.size(); ++bone) {
        SCOPED_TRACE(bone);
        EXPECT_EQ(actual[bone].position, expected[bone].position);
        EXPECT_EQ(actual[bone].rotation, expected[bone].rotation);
        EXPECT_EQ(actual[bone].scale, expected[bone].scale);
    }
}

TEST_F(ClipTest, TracksKeyedAtDifferentTimesEachFindTheirOwnKeys) {
    const Clip clip{.name = "Two sets",
                    .length = 2,
                    .tracks = {{{0, 1}, {{0, {{0, 0, 0}, {2, 0, 0}}}}, {}, {{1, {Vec3(1), Vec3(3)}}}},
                               {{0.5f, 1.5f, 2}, {{1, {{0, 4, 0}, {0, 8, 0}, {0, 0, 0}}}}}}};
    const struct {
        float seconds;
        float firstX;
        float secondY;
        // At 0.25 the first set is a quarter through, giving x = 0.5 and scale 1.5, while the
        // second has not begun and holds y = 4. At 1.75 y is halfway from 8 to 0, and the first
        // set has ended.
        float scale;
    } table[] = {{-1, 0, 4, 1},   {0.25f, 0.5f, 4, 1.5f}, {0.5f, 1, 4, 2}, {1, 2, 6, 3},
                 {1.5f, 2, 8, 3}, {1.75f, 2, 4, 3},       {5, 2, 0, 3}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.seconds);
        Pose pose(2);
        clip.Sample(row.seconds, pose);
        EXPECT_EQ(pose[0].position, Vec3(row.firstX, 0, 0));
        EXPECT_EQ(pose[1].position, Vec3(0, row.secondY, 0));
        EXPECT_EQ(pose[1].scale, Vec3(row.scale));
        EXPECT_EQ(pose[0].scale, Vec3(1));  // Left as it was.
    }
}

TEST_F(ClipTest, TheBakedClipsGiveWhatTheirKeysSayAtAnyMoment) {
    for (const char* fighter : {"hero", "boss"}) {
        const auto model = Resources::Load<Model>(std::string("fighters/") + fighter + "/model");
        for (const Clip& clip : model->clips) {
            SCOPED_TRACE(clip.name);
            ASSERT_FALSE(clip.tracks.empty());
            // Measured on the first set's last key, so share 1 is the moment of that key.
            const float keyed = clip.tracks.front().times.back();
            // Before and after the keys only where the clip holds, rather than wraps.
            for (const float share : {-0.1f, 0.0f, 0.013f, 0.37f, 0.5f, 0.999f, 1.0f, 1.2f}) {
                // A loop would wrap at share 1 and go back to its start, where the walk gives the
                // last value.
                if (clip.loop && (share < 0 || share >= 1)) continue;
                const float seconds = share * keyed;
                Pose pose(model->bones.size());
                clip.Sample(seconds, pose);
                ExpectSamePose(pose, WalkedPose(clip, model->bones.size(), seconds));
            }
        }
    }
}

TEST_F(ClipTest, ALoopWrapsAndOneThatDoesNotHoldsItsLastPose) {
    Clip clip{.name = "Swing", .length = 1, .tracks = {{{0, 1}, {{0, {{0, 0, 0}, {4, 0, 0}}}}}}};
    for (const bool loop : {true, false}) {
        clip.loop = loop;
        Pose pose(1);
        clip.Sample(2.25f, pose);
        // Two whole passes fall away and leave 0.25 of the way to 4.
        EXPECT_EQ(pose[0].position.x, loop ? 1 : 4);
        // A moment that is no number falls among none of the keys, and holds the last rather than reading past it.
        clip.Sample(std::numeric_limits<float>::quiet_NaN(), pose);
        EXPECT_EQ(pose[0].position.x, 4);
    }
}

}  // namespace
}  // namespace thornveil
