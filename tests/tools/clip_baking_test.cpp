/*
 * Follows clip text all the way to solved poses. ClipOf reads one text per folder into a book and
 * takes its first timeline; Film samples that timeline, adds the gait and solves each sample on a
 * skeleton. The book tests look at keys, events and messages, while the solver tests measure bones
 * across the film.
 */
#include <gmock/gmock.h>

#include "motion/clip_book.hpp"
#include "motion/gait.hpp"
#include "motion/pose_solver.hpp"

namespace thornveil::bake {
namespace {

// The largest gap at which two points still count as the same place.
constexpr float kHair = 0.002f;

/// The first clip of a book made of one text for each folder.
Timeline ClipOf(const std::vector<std::string>& folders) {
    ClipBook book;
    for (const std::string& text : folders) book.Read(SourceLine::Split("a.clips", text));
    return book.Timelines().at(0);
}

/// The clip at every hundredth of its length.
std::vector<SolvedPose> Film(const Skeleton& skeleton, const std::string& text) {
    const Timeline clip = ClipOf({text});
    std::vector<SolvedPose> poses;
    // Both ends are included, which makes 101 poses, with number 50 halfway.
    for (int i = 0; i <= 100; ++i) {
        const float time = clip.Length() * static_cast<float>(i) / 100;
        Controls controls = clip.At(time);
        // The gait changes the controls, so it has to be applied before the solver reads them.
        ApplyGait(controls, time, clip.Length(), LegScale(skeleton));
        poses.push_back(SolvePose(skeleton, controls));
    }
    return poses;
}

Vec3 AlongBlade(const SolvedPose& pose, float fromFist) {
    // Distances run along the weapon bone's own y axis from the right hand; a negative one lies on
    // the far side of the fist from the blade.
    return pose.positions[kRightHand] + pose.rotations[kWeapon] * Vec3{0, fromFist, 0};
}

TEST(ClipBook, PlaysASharedClipOverTheFightersOwnPoses) {
    // The second text replaces the stance but not the clip, so the clip starts at lean 30 instead
    // of 10, and `+lean 5` adds to that, giving 35.
    const Timeline clip =
        ClipOf({"pose stance lean 10\nclip Bow\n0 stance\n0.2 event 7\n1 +lean 5\n twist 3\n2", "pose stance lean 30"});
    ASSERT_EQ(clip.keys.size(), 3u);  // The event makes no key, and the bare time does.
    EXPECT_EQ(clip.At(0)[kLean], 30);
    EXPECT_EQ(clip.At(2)[kLean], 35);
    EXPECT_EQ(clip.keys[1].controls[kTwist], 3);
    EXPECT_THAT(clip.events, testing::ElementsAre(testing::FieldsAre(0.2f, 7)));
}

TEST(ClipBook, NamesTheFileLineAndEntryAtFault) {
    // Faults in a word or a key's order carry that line's number, while faults of the clip as a
    // whole carry the number of the line that opens it.
    const std::pair<const char*, const char*> cases[] = {
        {"clip A\n0 rest\n1 laen 4", "a.clips:3: clip A: 'laen'"},
        {"pose p\n hips 1 up\nclip A\n0 p\n1", "a.clips:2: pose p: expected a number"},
        {"pose p p\nclip A\n0 p\n1", "a.clips:1: pose p: pose p is made of itself"},
        {"clip A\n0 rest\n2 rest\n1 rest", "a.clips:4: clip A: the keys are out of order"},
        {"clip A\n0 rest\n1\n2 event 1", "a.clips:1: clip A: an event lies outside"},
        {"clip A loop 1\n0 rest\n1", "a.clips:1: clip A: a loop must be longer"},
        {"clip A\n0 rest", "a.clips:1: clip A: a clip needs at least two keys"},
        {"pose p\npose p", "a.clips:2: pose p is defined twice"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { ClipOf({fault.first}); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(fault.second)));
    }
}

TEST(PoseSolver, KeepsFeetPlantedHandsOnTheHiltAndJointsBentTheRightWayThroughACut) {
    const Skeleton skeleton({.thigh = 0.55f, .upperArm = 0.28f, .bladeLength = 1.5f, .offGrip = -0.25f});
    const auto poses = Film(skeleton,
                            "clip Cut\n0 feet 0.3 -0.4 hips -0.1 0.95 twist 40 hand 110 1.2 0.1 blade 170 hilt\n"
                            "1 lfoot 0.6 hips 0.2 0.7 lean 40 twist -30 hand -50 1.2 blade -70");
    for (const SolvedPose& pose : poses) {
        // Only the left foot is moved by the second key, so the right one must not slide.
        EXPECT_LT(glm::distance(pose.positions[kRightToes], poses[0].positions[kRightToes]), kHair);
        EXPECT_LT(glm::distance(pose.positions[kLeftHand], AlongBlade(pose, -0.25f)), kHair);
        EXPECT_GT(AlongBlade(pose, 1.58f).y, 0);
        const auto swing = [&](int upper) {
            // Turns the lower bone's direction into the upper bone's frame, where the sign of z
            // tells which way the joint bends: back for knees, forward for elbows. `upper + 1`
            // relies on the lower bone being numbered right after the upper.
            return (glm::conjugate(pose.rotations[upper]) * pose.rotations[upper + 1] * Vec3{0, -1, 0}).z;
        };
        for (const int thigh : {kLeftUpperLeg, kRightUpperLeg}) EXPECT_LT(swing(thigh), 0);
        for (const int arm : {kLeftUpperArm, kRightUpperArm}) EXPECT_GT(swing(arm), 0);
        EXPECT_GT(pose.positions[kLeftLowerLeg].z, (pose.positions[kLeftUpperLeg] + pose.positions[kLeftFoot]).z / 2);
    }
    EXPECT_GT(poses[50].positions[kLeftFoot].y, poses[0].positions[kLeftFoot].y + 0.05f);  // It steps.
}

TEST(PoseSolver, AFootOnTheGroundStandsStillUnderABodyAtTheGaitsSpeed) {
    const auto poses = Film(Skeleton({.shin = 0.55f}), "clip Walk loop 0.5\n0 hips 0 0.8 gait 2 0.6");
    for (int i = 0; i < 60; ++i) {
        // At speed 2 a loop of 0.5 seconds covers 1 unit. The foot is down for the first 0.6 of
        // the loop, hence 60 samples, and adding the body's travel must cancel its slide
        // backwards.
        const Vec3 travelled{0, 0, 2 * 0.5f * static_cast<float>(i) / 100};
        EXPECT_LT(glm::distance(poses[i].positions[kLeftToes] + travelled, poses[0].positions[kLeftToes]), kHair);
    }
}

TEST(PoseSolver, PutsTheBladeThroughThePointItMustTouchAndKeepsATumbleAboveTheFloor) {
    const SolvedPose lock = Film(Skeleton(), "clip Lock\n0 hips 0 0.7 touch 0.75 1.3 0.3 blade 50\n1").front();
    // `touch` gives the forward distance before the height, so 0.75 1.3 becomes z = 0.75 and y =
    // 1.3.
    EXPECT_LT(glm::distance(AlongBlade(lock, 0.38f), Vec3{0, 1.3f, 0.75f}), kHair);

    // The hips are set at only 0.3 during a full turn, so the head and the legs each pass
    // underneath.
    for (const SolvedPose& pose : Film(Skeleton(), "clip Tumble\n0 hips 0 0.3\n1 roll 360")) {
        for (const int bone : {kHead, kLeftLowerLeg, kRightToes}) EXPECT_GT(pose.positions[bone].y, 0);
    }
}

}  // namespace
}  // namespace thornveil::bake
