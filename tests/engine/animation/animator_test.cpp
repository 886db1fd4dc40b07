/*
 * Steps an animator through states, fades, blends and events on a small puppet, then checks the
 * foot pass and the spring cloth. The clips hold the hips at z values of their own, so HipsZ tells
 * which clip plays, how far in it is and how a fade is weighted. The fixture writes the controller
 * to a temporary folder, Make builds a rig that uses it, and raised clip events gather in a list
 * that TakeEvents empties. Tests step by hand through Run or Advance, or run whole engine frames
 * where the physics step, feet or cloth matter.
 */
#include "engine/animation/animator.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/animation/skin.hpp"
#include "engine/core/fault.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr float kStep = 0.005f;

/// A clip that carries the hips along z from `from` to `to`.
Clip Slide(std::string name, float length, bool loop, float from, float to, std::vector<ClipEvent> events = {}) {
    // One set of two keys on bone 0. The height stays at 1, where the hips rest, so a clip changes
    // nothing but z.
    return {std::move(name), length, loop, std::move(events), {{{0, length}, {{0, {{0, 1, from}, {0, 1, to}}}}}}};
}

/// Hips with one bent leg and a scarf of three links that points backward.
std::shared_ptr<Model> Puppet() {
    auto model = std::make_shared<Model>();
    // Each bone gives its parent's index and its offset from it. The knee lies 0.1 in front of the
    // hips and the foot straight below them at 1 - 0.45 - 0.45 = 0.1, the height that the foot
    // tests start from.
    model->bones = {{"Hips", {}, {{0, 1, 0}}},
                    {"LeftUpperLeg", 0},
                    {"LeftLowerLeg", 1, {{0, -0.45f, 0.1f}}},
                    {"LeftFoot", 2, {{0, -0.45f, -0.1f}}},
                    {"Scarf1", 0, {{0, 0.5f, 0}}, Mat4(1), SpringSettings{8, 5, 0.5f, 1}},
                    {"Scarf2", 4, {{0, 0, -0.2f}}},
                    {"Scarf3", 5, {{0, 0, -0.2f}}}};
    // Event times are in seconds, so Walk has one at its start, middle and end. Idle, Walk and Run
    // stand still at 0, 2 and 4; Cut moves from 10 to 20 in one second, so its z is 10 plus ten
    // times its time. Two of Cut's events share a moment, to show that their order holds.
    model->clips = {Slide("Idle", 1, true, 0, 0), Slide("Walk", 0.5f, true, 2, 2, {{0, 1}, {0.25f, 2}, {0.5f, 3}}),
                    Slide("Run", 0.25f, true, 4, 4, {{0.125f, 9}}),
                    Slide("Cut", 1, false, 10, 20, {{0, 10}, {0.4f, 11}, {0.4f, 12}, {0.9f, 13}, {1, 14}})};
    return model;
}

// A state without a clip entry plays the clip of its own name. In "from", a # stands before a tag
// and matches every state that has it; in "clip", an @ names a slot that SetOverride fills.
// "after" and "until" are shares of the state's length, not seconds: Jab plays Cut at double speed
// and lasts 0.5 s, so its follow-up opens at 0.25 s.
constexpr auto kController = R"({
    "name": "Puppet", "start": "Idle",
    "parameters": {"Move": 0, "Speed": 1, "Attack": false, "Mode": 0},
    "states": {
        "Idle": {"tag": "Free"}, "Walk": {"tag": "Free"},
        "Move": {"blend": "Move", "clips": [[0, "Idle"], [1, "Walk"], [2, "Run"]]},
        "Cut": {"tag": "Attack", "speedBy": "Speed"},
        "Jab": {"clip": "Cut", "speed": 2, "then": "Idle"},
        "Short": {"clip": "Cut"},
        "Extra": {"clip": "@Extra"}
    },
    "transitions": [
        {"from": "#Free", "to": "Jab", "if": "Attack && Mode != 1", "fade": 0.05},
        {"from": "Jab", "to": "Cut", "if": "Attack", "after": 0.5, "until": 0.7, "fade": 0, "entry": 0.25},
        {"from": "Short", "to": "Walk", "after": 0.5, "fade": 0}
    ]
})";

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() { Write("puppet", kController); }

    void Write(const std::string& path, const std::string& text) {
        // The stream is a temporary, so the file is closed, and its text written out, by the end
        // of this statement.
        std::ofstream(assets.Path() + "/" + path + ".json") << text;
    }

    Animator& Make(const std::string& controller = "puppet") {
        Rig& rig = BuildModel(NewObject("Fighter"), Puppet());
        auto& animator = rig.Owner().Add<Animator>(rig, Resources::Load<Controller>(controller));
        animator.clipEvent.Subscribe(animator, [this](int id) { events.push_back(id); });
        return animator;
    }

    static void Run(Animator& animator, float seconds, float step = kStep) {
        // Rounds the number of steps, since a quotient that falls just under a whole number would
        // otherwise lose one.
        for (long i = std::lround(seconds / step); i > 0; --i) animator.Advance(step);
    }
    static float HipsZ(const Animator& animator) { return animator.Bone("Hips")->Position().z; }
    std::vector<int> TakeEvents() { return std::exchange(events, {}); }

    ErrorWatch errors;
    TempFolder assets;
    // Declared after the folder it reads from, so it is also destroyed before the folder is.
    Engine engine{{.assetFolder = assets.Path()}};
    std::vector<int> events;
};

TEST_F(AnimatorTest, RaisesEachEventOnceAPassAtAnyStepSize) {
    Animator& animator = Make();
    // Every one of these divides both 1.2 and 2.4 evenly, so each run ends at the same moment. The
    // longest passes several events, and two loops of Walk, in a single step.
    for (const float step : {0.0005f, kStep, 0.1f, 0.4f, 1.2f}) {
        SCOPED_TRACE(step);
        animator.Play("Cut");
        Run(animator, 2.4f, step);
        EXPECT_THAT(TakeEvents(), ElementsAre(10, 11, 12, 13, 14));
        // The time goes on counting past the end, though the pose holds and the events of a clip
        // that does not loop come once.
        EXPECT_NEAR(animator.Current().normalisedTime, 2.4f, 1e-4f);
        EXPECT_FLOAT_EQ(HipsZ(animator), 20);

        animator.Play("Walk");
        Run(animator, 1.2f, step);
        // In 1.2 s Walk makes 2.4 passes. At each seam the end event, 3, comes before the start
        // event, 1, of the next pass.
        EXPECT_THAT(TakeEvents(), ElementsAre(1, 2, 3, 1, 2, 3, 1));

        animator.Play("Short");  // Left at its middle, so its later events are never reached.
        Run(animator, 1.2f, step);
        EXPECT_THAT(TakeEvents(), ElementsAre(10, 11, 12, 1, 2, 3, 1));
        // What is left of a step after the exit goes to the next state: 1.2 - 0.5 is 0.7 s of
        // Walk, or 1.4 passes, even when one step covers it all.
        EXPECT_NEAR(animator.Current().normalisedTime, 1.4f, 1e-3f);
    }
}

TEST_F(AnimatorTest, PlayTakesHoldAtOnceAndRaisesEventsFromTheEntryTimeOn) {
    Animator& animator = Make();
    animator.Play("Cut", Entry::Normalised(0.4f));
    animator.Advance(0);
    EXPECT_TRUE(animator.Current().IsName("Cut") && animator.Current().IsTag("Attack"));
    EXPECT_EQ(animator.Next().nameHash, 0);
    EXPECT_FALSE(animator.Next().IsTag(""));
    EXPECT_FLOAT_EQ(HipsZ(animator), 14);
    EXPECT_THAT(events, IsEmpty());
    Run(animator, 1);
    // An event exactly at the entry time counts, so 11 and 12 at 0.4 are raised, while 10 at the
    // start is not.
    EXPECT_THAT(TakeEvents(), ElementsAre(11, 12, 13, 14));

    animator.Play("Walk", Entry::Seconds(0.8f));
    EXPECT_FLOAT_EQ(animator.Current().normalisedTime, 1.6f);
    Run(animator, 0.3f);
    // From 0.8 s to 1.1 s only the seam at 1 s is crossed.
    EXPECT_THAT(TakeEvents(), ElementsAre(3, 1));
}

TEST_F(AnimatorTest, DuringAFadeTheOldStateIsCurrentButOnlyTheNewOneRaisesEvents) {
    Animator& animator = Make();
    animator.Play("Cut", Entry::Normalised(0.35f));
    // The fraction is of the new state's length: 0.4 of Walk's 0.5 s makes a fade of 0.2 s, which
    // is half done after the first run.
    animator.CrossFadeByFraction("Walk", 0.4f);
    Run(animator, 0.1f);
    EXPECT_TRUE(animator.Current().IsName("Cut") && animator.Next().IsName("Walk"));
    EXPECT_NEAR(animator.Current().normalisedTime, 0.45f, 1e-5f);
    EXPECT_NEAR(animator.Next().normalisedTime, 0.2f, 1e-5f);
    EXPECT_NEAR(HipsZ(animator), (14.5f + 2) / 2, 1e-3f);

    Run(animator, 0.1f);
    EXPECT_TRUE(animator.Current().IsName("Walk") && !animator.IsInTransition());
    Run(animator, 0.1f);
    // Cut passed 0.4 during the fade, yet its 11 and 12 are not here.
    EXPECT_THAT(events, ElementsAre(1, 2));
}

TEST_F(AnimatorTest, InterruptedFadesNeverMakeThePoseJump) {
    Animator& animator = Make();
    float last = HipsZ(animator);
    for (const char* state : {"Cut", "Walk", "Cut", "Cut", "Idle", "Cut"}) {
        animator.CrossFade(state, 0.2f);
        EXPECT_FLOAT_EQ(HipsZ(animator), last);
        EXPECT_TRUE(animator.Next().IsName(state));
        // Fifteen steps are 0.075 s, so the next state always breaks into a fade of 0.2 s that is
        // still under way. The repeated Cut covers a state that fades into itself.
        for (int step = 0; step < 15; ++step) {
            animator.Advance(kStep);
            EXPECT_NEAR(HipsZ(animator), last, 0.5f);
            last = HipsZ(animator);
        }
    }
    // The remainder of the last fade: 0.075 + 0.125 is 0.2 s, by which time Cut has reached z =
    // 12.
    Run(animator, 0.125f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(HipsZ(animator), 12, 1e-3f);
}

TEST_F(AnimatorTest, AStateThatFadesOutKeepsItsMixWhenTheNextOneChangesTheBlend) {
    Animator& animator = Make();
    animator.Play("Move");
    animator.Advance(kStep);
    // As a second hurt takes the other side of the same state: the parameter first, then the fade.
    animator.SetFloat("Move", 2);
    animator.CrossFade("Move", 0.1f);
    // The state that fades out still has the mix for 0, although the parameter already says 2.
    // Halfway through, the pose is therefore midway between 0 and 4.
    EXPECT_FLOAT_EQ(HipsZ(animator), 0);
    Run(animator, 0.05f);
    EXPECT_NEAR(HipsZ(animator), 2, 0.1f);
    Run(animator, 0.06f);
    EXPECT_FLOAT_EQ(HipsZ(animator), 4);

    animator.SetFloat("Move", 1);  // With no fade, the blend follows at once.
    EXPECT_FLOAT_EQ(HipsZ(animator), 2);
}

TEST_F(AnimatorTest, AHandlerSeesTheNewPoseAndMayChangeStateOrStepOrThrow) {
    Animator& animator = Make();
    const auto onEleven = [&](const std::function<void()>& action) {
        const Subscription handler = animator.clipEvent.Subscribe([&](int id) {
            if (id == 11) action();
        });
        animator.Play("Cut");
        // Reads the pose before the step, so that a handler would be caught seeing this one
        // instead of the new one.
        HipsZ(animator);
        animator.Advance(0.5f);
        animator.Advance(0.1f);
        return TakeEvents();
    };
    // The pose is that of the end of the step, 0.5 s and z = 15, not of the event's own moment at
    // 0.4 s.
    EXPECT_THAT(onEleven([&] { EXPECT_FLOAT_EQ(HipsZ(animator), 15); }), ElementsAre(10, 11, 12));
    // A change of state drops what the old one had still to raise, here 12. Walk's first event
    // follows on the next step.
    EXPECT_THAT(onEleven([&] { animator.CrossFade("Walk", 0.3f); }), ElementsAre(10, 11, 1));
    // Entering at 0.4 puts 11 ahead again, so the second step raises it and the handler restarts
    // the state once more.
    EXPECT_THAT(onEleven([&] { animator.Play("Cut", Entry::Normalised(0.4f)); }), ElementsAre(10, 11, 11));
    // The inner step reaches 0.95 s and the outer one after it 1.05 s; no event is lost or comes
    // twice.
    EXPECT_THAT(onEleven([&] { animator.Advance(0.45f); }), ElementsAre(10, 11, 12, 13, 14));
    EXPECT_THAT(onEleven([] { throw Fault("broken"); }), ElementsAre(10, 11, 12));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("broken")));
}

TEST_F(AnimatorTest, FollowsThePhysicsStepAtItsSpeedUnlessSwitchedOff) {
    Animator& animator = Make();
    animator.Play("Cut");
    animator.SetFloat("Speed", 0.5f);
    animator.speed = 3;
    engine.Frame(0.1f);
    // Both speeds multiply: 0.1 s × 3 × 0.5. The state's length counts only its own, so it is 1 /
    // 0.5 = 2 s.
    EXPECT_NEAR(animator.Current().normalisedTime, 0.15f, 1e-5f);
    EXPECT_FLOAT_EQ(animator.Current().length, 2);

    animator.speed = 1;
    animator.SetEnabled(false);
    animator.CrossFade("Walk", 0.05f);
    engine.Frame(0.1f);
    EXPECT_NEAR(HipsZ(animator), 11.5f, 1e-4f);
    // Three steps of a sixtieth add up to the fade's 0.05 s only within rounding, and the fade
    // must still be over.
    Run(animator, 0.05f, 1.0f / 60);
    EXPECT_TRUE(animator.Current().IsName("Walk"));
    EXPECT_FLOAT_EQ(HipsZ(animator), 2);
}

TEST_F(AnimatorTest, TransitionsObeyTheirConditionsAndWindowsAndInterruptFades) {
    Animator& animator = Make();
    animator.SetBool("Attack", true);
    animator.SetInt("Mode", 1);
    Run(animator, 0.1f);
    EXPECT_FALSE(animator.IsInTransition());

    animator.Play("Cut");
    animator.CrossFade("Idle", 1);
    animator.SetInt("Mode", 2);
    animator.Advance(kStep);
    // Idle is only being faded to, yet its tag already lets the transition to Jab interrupt that
    // fade.
    EXPECT_TRUE(animator.Next().IsName("Jab"));
    // Jab's time starts with the step that entered it. After 49 more steps it is at 0.245 s, just
    // short of its window; the fiftieth opens it.
    Run(animator, 0.245f);
    EXPECT_TRUE(animator.Current().IsName("Jab"));
    animator.Advance(kStep);
    EXPECT_TRUE(animator.Current().IsName("Cut"));
    EXPECT_NEAR(animator.Current().normalisedTime, 0.25f, 1e-4f);

    animator.Play("Jab", Entry::Normalised(0.75f));  // Too late for the follow-up.
    // A quarter of Jab's 0.5 s, which brings it from 0.75 to its end, where "then" leads to Idle.
    Run(animator, 0.125f);
    EXPECT_TRUE(animator.Current().IsName("Jab") && animator.Next().IsName("Idle"));
}

TEST_F(AnimatorTest, BlendsRunInStepAndOnlyTheHeaviestClipRaisesEvents) {
    Animator& animator = Make();
    animator.Play("Move");
    animator.SetFloat("Move", 1.25f);
    // Walk weighs 0.75 and Run 0.25, which gives 1.5 + 1 for z and 0.375 + 0.0625 s for the
    // length.
    EXPECT_FLOAT_EQ(HipsZ(animator), 2.5f);
    EXPECT_FLOAT_EQ(animator.Current().length, 0.4375f);
    const auto clips = animator.CurrentClips();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip->name, "Walk");
    EXPECT_FLOAT_EQ(clips[0].weight, 0.75f);

    Run(animator, 0.3f);
    animator.SetFloat("Move", 1.75f);  // The run's event lies behind by now, and must not be caught up.
    Run(animator, 0.3f);
    // The first run ends at 0.69 of a pass, beyond the middle where both 2 and 9 lie. The second
    // ends at about 1.65 and meets the middle once more, now with Run the heavier, so 9 comes and
    // Walk's 3 and 1 at the seam do not.
    EXPECT_THAT(events, ElementsAre(1, 2, 9));

    // Beyond the last entry, at 2, the blend holds that entry's clip alone.
    animator.SetFloat("Move", 7);
    EXPECT_FLOAT_EQ(HipsZ(animator), 4);
    EXPECT_EQ(animator.CurrentClips().size(), 1u);
}

TEST_F(AnimatorTest, ASlotPlaysTheClipItIsGivenAndUnknownNamesChangeNothing) {
    Animator& animator = Make();
    animator.Play("Extra");
    Run(animator, 0.1f);
    EXPECT_THAT(animator.CurrentClips(), IsEmpty());

    animator.SetOverride("Extra", "Cut");
    animator.Play("Extra", Entry::Seconds(0.5f));
    animator.SetOverride("Extra", "Kick");
    animator.Play("Fly");
    animator.SetBool("Wings", true);
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Kick"), HasSubstr("Fly"), HasSubstr("Wings")));
    // Still Cut at 0.5 s: neither the missing clip nor the unknown state displaced what was
    // playing.
    EXPECT_FLOAT_EQ(HipsZ(animator), 15);
}

TEST_F(AnimatorTest, AControllerMayReplaceWhatItIncludesAndItsFaultsNameFileAndEntry) {
    Write("heir", R"({"name": "Heir", "include": ["puppet"], "states": {"Idle": {"clip": "Run", "tag": "Free"}}})");
    Animator& heir = Make("heir");
    // Idle is still the start state but now plays Run. It keeps the tag Free, so the included
    // transition to Jab applies to it below.
    EXPECT_FLOAT_EQ(HipsZ(heir), 4);
    heir.SetBool("Attack", true);
    heir.Advance(kStep);
    EXPECT_TRUE(heir.Next().IsName("Jab"));

    const std::pair<std::string, std::string> faults[] = {
        {R"("states": {"Kick": {}})", "/states/Kick: the model of \"Bad\" has no clip \"Kick\""},
        {R"("states": {"Cut": {"speedBy": "Haste"}})", "/states/Cut/speedBy: no parameter \"Haste\""},
        {R"("states": {"Cut": {"tags": "Attack"}})", "/states/Cut/tags: unknown entry"},
        {R"("transitions": [{"from": "Cut", "to": "Fly", "after": 1}])", "/transitions/0/to: no state \"Fly\""},
        {R"("transitions": [{"from": "Cut", "to": "Idle", "if": "Mode = 1"}])", "/transitions/0/if: cannot read"},
    };
    for (const auto& [entries, message] : faults) {
        Write("bad", R"({"name": "Bad", "include": ["puppet"], )" + entries + "}");
        EXPECT_THAT([] { Controller::Load("bad").CheckClips(*Puppet()); },
                    testing::ThrowsMessage<AssetError>(HasSubstr("bad.json: " + message)));
    }
}

TEST_F(AnimatorTest, OneDestroyedBeforeItWokeLeavesItsBonesAtRest) {
    Object& hidden = NewObject("Hidden");
    hidden.SetActive(false);
    Rig& rig = BuildModel(hidden, Puppet());
    Animator& animator = rig.Owner().Add<Animator>(rig, Resources::Load<Controller>("puppet"));
    // Would put the hips at z = 15, so any pose written after all would show.
    animator.Play("Cut", Entry::Normalised(0.5f));
    const Object& hips = *rig.Bone("Hips");

    Destroy(animator);
    engine.Frame(kStep);
    EXPECT_EQ(hips.Position(), Vec3(0, 1, 0));
    hidden.SetActive(true);
    engine.Frame(kStep);
    EXPECT_EQ(hips.Position(), Vec3(0, 1, 0));
}

TEST_F(AnimatorTest, ABoneTheModelLacksIsAFaultNamingIt) {
    const Animator& animator = Make();
    EXPECT_EQ(&animator.RequireBone("LeftFoot"), animator.Bone("LeftFoot"));
    EXPECT_THAT([&] { animator.RequireBone("RightFoot"); },
                testing::ThrowsMessage<Fault>(testing::StrEq(R"(The model of "Puppet" has no bone "RightFoot")")));
}

TEST_F(AnimatorTest, TheFootPassBendsTheLegWhicheverWayTheModelFaces) {
    Animator& animator = Make();
    const Object& foot = *animator.Bone("LeftFoot");
    const Subscription pass = animator.footPass.Subscribe([&] {
        // Holds in the second frame too: the pass starts from the clip's pose, not from the foot
        // placed the frame before.
        EXPECT_NEAR(foot.Position().y, 0.1f, 1e-4f);
        animator.PlaceFoot(Animator::Side::Left, {0, 0.5f, 0}, 0.5f);
    });
    for (const float facing : {1.0f, -1.0f}) {
        animator.Owner().SetLocalEuler({0, 90 * facing, 0});
        animator.Owner().SetLocalScale({facing, 1, 1});
        engine.Frame(0.02f);
        // Half the way from 0.1 to 0.5 is 0.3.
        EXPECT_LT(glm::distance(foot.Position(), Vec3(0, 0.3f, 0)), 1e-3f);
        // With hip and foot 0.7 apart and each half of the leg about 0.46 long, the knee must
        // stand out by about 0.3, to the side the model faces. The second round also mirrors the
        // model.
        EXPECT_GT(foot.Parent()->Position().x * facing, 0.25f);
    }
}

TEST_F(AnimatorTest, APlacedFootKeepsItsShiftWhenTheClipsChangeUnderIt) {
    Animator& animator = Make();
    animator.Play("Move");
    const Object& foot = *animator.Bone("LeftFoot");
    const Subscription pass = animator.footPass.Subscribe(
        [&] { animator.PlaceFoot(Animator::Side::Left, foot.Position() + Vec3(0, 0.2f, 0), 1); });
    engine.Frame(0.02f);
    EXPECT_LT(glm::distance(foot.Position(), Vec3(0, 0.3f, 0)), 1e-3f);
    EXPECT_FLOAT_EQ(HipsZ(animator), 0);

    // No frame runs from here on, so the foot pass is not raised again and the shift has to be
    // carried over to the new pose.
    animator.SetFloat("Move", 2);
    EXPECT_FLOAT_EQ(HipsZ(animator), 4);
    EXPECT_LT(glm::distance(foot.Position(), Vec3(0, 0.3f, 4)), 1e-3f);  // The same lift, from the new place.
    animator.Play("Cut", Entry::Normalised(0.5f));
    EXPECT_FLOAT_EQ(HipsZ(animator), 15);
}

TEST_F(AnimatorTest, ClothTrailsKeepsItsLengthAndIsNotFlungByTurnsOrTeleports) {
    Object& model = Make().Owner();
    Object& fighter = model.Root();
    model.SetLocalEuler({0, 90, 0});
    const auto frame = [&](float dx) {  // Answers where the last link starts, from the first, in the model's space.
        fighter.SetPosition(fighter.Position() + Vec3(dx, 0, 0));
        engine.Frame(1.0f / 40);
        const auto joints = model.Get<Skin>()->JointMatrices();
        EXPECT_NEAR(glm::distance(joints[5][3], joints[6][3]), 0.2f, 1e-4f);
        return Vec3(joints[6][3] - joints[4][3]);
    };
    Vec3 mean{0};  // Over a few ripples of the breeze, it sags and points backward.
    for (int i = 0; i < 100; ++i) mean += frame(0) / 100.0f;
    EXPECT_LT(mean.y, -0.02f);
    EXPECT_LT(mean.z, -0.2f);
    const Vec3 resting = frame(0);
    // A jump of 40 in one frame counts as a teleport, whereas the steps of 1 below are movement
    // that the cloth feels.
    EXPECT_LT(glm::distance(frame(-40), resting), 0.05f);

    model.SetLocalEuler({0, -90, 0});
    model.SetLocalScale({-1, 1, 1});
    EXPECT_LT(glm::distance(frame(0), resting), 0.1f);

    for (int i = 0; i < 20; ++i) frame(1);  // Facing left, so this is a dash backward.
    // The scarf streams out in front; two links of 0.2 allow 0.4 at most.
    EXPECT_GT(frame(1).z, 0.3f);
    for (int i = 0; i < 120; ++i) frame(0);
    EXPECT_LT(frame(0).z, -0.2f);
}

}  // namespace
}  // namespace thornveil
