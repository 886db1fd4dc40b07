/*
 * Checks the engine's frame: the order of its phases, the life of objects and scenes, fixed steps,
 * faults, transforms and poses. A probe component writes each callback into a string, led by the
 * first letter of its object's name, and the tests compare that string after running frames. Tests
 * that count steps or destroy objects replace the probe's step callback with their own. The
 * transform and pose tests read positions and rotations directly.
 */
#include <gmock/gmock.h>

#include "engine/scene/resources.hpp"
#include "engine/scene/template.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

struct Probe : Component {
    std::string& trace;
    std::function<void()> onStep;
    Event<> event;

    explicit Probe(std::string& into) : trace(into) {}
    void Note(const std::string& what) { trace += Owner().name.substr(0, 1) + what + " "; }

    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    // A set callback takes the place of the note, so "Step" is then missing from the trace.
    void FixedUpdate() override { onStep ? onStep() : Note("Step"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDestroy() override { Note("Destroy"); }

    Routine NoteAfter(Wait wait, std::string what) {
        co_await std::move(wait);
        Note(what);
    }
};

struct Trace {
    std::string trace;
    std::string Taken() { return std::exchange(trace, ""); }
};
// The trace comes first among the bases and so is destroyed last: probes that still live when the
// engine goes down may write to it.
struct Scene : Trace, EngineTest {};

TEST_F(Scene, FrameRunsItsPhasesInOrder) {
    Probe& probe = NewObject("").Add<Probe>(trace);
    for (const auto& [phase, name] : {std::pair{Phase::Input, "Input"},
                                      {Phase::Animate, "Animate"},
                                      {Phase::Physics, "Physics"},
                                      {Phase::Draw, "Draw"}}) {
        // The name is copied into the handler, since the loop's table is gone by the time the
        // frame runs.
        engine.On(phase).Subscribe(probe, [&probe, what = name] { probe.Note(what); });
    }
    // Started in the reverse of the order in which they should end, so the trace cannot come out
    // right by starting order alone.
    probe.StartRoutine(probe.NoteAfter(EndOfFrame(), "EndWait"));
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "FrameWait"));
    probe.StartRoutine(probe.NoteAfter(NextStep(), "StepWait"));
    // Asked for before the frame, yet the object lives through all of it and "Destroy" comes last.
    Destroy(probe.Owner());
    engine.Frame(0.005f);
    EXPECT_EQ(trace, "Awake Start Input Step Animate Physics StepWait Update FrameWait Late Draw EndWait Destroy ");
}

TEST_F(Scene, EverythingWakesBeforeAnythingStartsAndInactiveObjectsWait) {
    Ref<Object> hidden;
    engine.AddScene(0, [&] {
        NewObject("a").Add<Probe>(trace);
        hidden = RefTo(NewObject("h"));
        hidden->Add<Probe>(trace);
        hidden->SetActive(false);
        NewObject("b").Add<Probe>(trace);
    });
    engine.LoadScene(0);
    // A frame of no length runs no fixed step, so no "Step" appears.
    engine.Frame(0);
    EXPECT_EQ(Taken(), "aAwake bAwake aStart bStart aUpdate bUpdate aLate bLate ");

    hidden->SetActive(true);
    engine.Frame(0);
    // Though made between "a" and "b", the object updates after both, since it woke later.
    EXPECT_THAT(Taken(), testing::StartsWith("hAwake hStart aUpdate bUpdate hUpdate"));

    // Loading the scene again points the captured reference at the new object, so a copy is needed
    // to follow the old one.
    const Ref<Object> old = hidden;
    engine.LoadScene(0);
    engine.Frame(0);
    EXPECT_FALSE(old);
    EXPECT_THAT(Taken(), testing::StartsWith("aDestroy hDestroy bDestroy aAwake"));
}

TEST_F(Scene, StepsFollowRealTimeAtAnyFrameRateAndStallsAreClamped) {
    int steps = 0;
    NewObject("").Add<Probe>(trace).onStep = [&] { ++steps; };
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        steps = 0;
        RunSeconds(2, 1 / rate);
        // Two seconds at 200 steps a second; rounding of the frame times may shift one step.
        EXPECT_NEAR(steps, 400, 1);
    }
    steps = 0;
    engine.Frame(30);
    // 20 steps are 0.1 s, the most that a stall of 30 s may add.
    EXPECT_NEAR(steps, 20, 1);
}

TEST_F(Scene, StoppingTimeInAStepEndsTheFramesSteps) {
    int steps = 0;
    NewObject("").Add<Probe>(trace).onStep = [&] {
        ++steps;
        Time().timeScale = 0;
    };
    // Would otherwise hold about 20 steps.
    engine.Frame(0.1f);
    EXPECT_EQ(steps, 1);
}

TEST_F(Scene, ObjectDestroyedInItsOwnEventLastsOutTheFrame) {
    AddTemplate("Props/lamp", [&](Object& lamp) { NewObject("child", lamp).Add<Probe>(trace); });
    Object& lamp = Instantiate("Props/lamp");
    EXPECT_EQ(lamp.name, "lamp(Clone)");

    const Ref<Probe> probe = RefTo(lamp.GetInChildren<Probe>());
    probe->event.Subscribe(*probe, [&] { Destroy(lamp); });
    // By now the object is already going, through its parent; the second request must not give a
    // second "Destroy".
    probe->event.Subscribe(*probe, [&] { Destroy(probe->Owner()); });
    probe->onStep = [&] { probe->event.Raise(); };
    RunFrames(1);
    EXPECT_EQ(trace, "cAwake cStart cUpdate cLate cDestroy ");
    EXPECT_FALSE(probe);
    EXPECT_TRUE(engine.Objects().All().empty());
}

TEST_F(Scene, FaultsAreLoggedAndOnlyABrokenAssetEndsTheGame) {
    Probe& probe = NewObject("").Add<Probe>(trace);
    probe.onStep = [] { throw std::runtime_error("broken"); };
    engine.Frame(0.005f);
    EXPECT_THAT(errors.Take(), testing::ElementsAre("broken"));
    // The throw cuts short the step only, and the same frame still reaches Update.
    EXPECT_THAT(trace, testing::HasSubstr("Update"));
    EXPECT_FALSE(engine.ExitCode());

    probe.onStep = [] { Resources::ReadJson("absent"); };
    engine.Frame(0.005f);
    EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("absent.json")));
    EXPECT_EQ(engine.ExitCode(), 1);
}

TEST_F(Scene, WorldTransformsHoldUnderAMirroredParent) {
    Object& model = NewObject("model");
    model.SetLocalEuler({0, -90, 0});
    model.SetLocalScale({-1, 1, 1});
    Object& hand = NewObject("hand", model);
    hand.SetLocalPosition({0.3f, 1, 0.5f});
    // The mirror turns (0.3, 1, 0.5) into (-0.3, 1, 0.5), and the turn by -90 degrees about y
    // makes that (-0.5, 1, -0.3).
    EXPECT_LT(glm::distance(hand.Position(), Vec3(-0.5f, 1, -0.3f)), 1e-5f);

    hand.LookAt({4, 5, 6});
    // The point straight ahead at the target's distance must be the target itself.
    EXPECT_LT(glm::distance(hand.ToWorld({0, 0, glm::distance(hand.Position(), {4, 5, 6})}), {4, 5, 6}), 1e-4f);

    for (const Vec3 parentAt : {Vec3(0), Vec3(2, 0, 0)}) {
        model.SetLocalPosition(parentAt);
        hand.SetPosition({4, 5, 6});
        EXPECT_LT(glm::distance(hand.Position(), {4, 5, 6}), 1e-4f) << "under a parent at x = " << parentAt.x;
    }
    const Vec3 facing = hand.Rotation() * Vec3(0, 0, 1);
    model.SetLocalEuler({0, 90, 0});
    // From -90 to 90 degrees is a half turn about y, which negates x and z and keeps y.
    EXPECT_LT(glm::distance(hand.Rotation() * Vec3(0, 0, 1), Vec3(-facing.x, facing.y, -facing.z)), 1e-4f);
}

TEST_F(Scene, PoseIsComputedOnlyWhenABoneIsAskedFor) {
    struct Lifter : IPoser {
        Object* bone = nullptr;
        float poses = 0;
        // The height counts the calls, so a bone's position tells how often the pose was computed.
        void ApplyPose() override { bone->SetLocalPosition({0, ++poses, 0}); }
    } lifter;
    Object& armature = NewObject("armature");
    lifter.bone = &NewObject("hips", armature);
    armature.SetPoser(&lifter);

    for (int i = 0; i < 3; ++i) armature.InvalidatePose();
    // Three invalidations cost one pose, and the second read costs none.
    EXPECT_EQ(lifter.bone->Position().y, 1);
    EXPECT_EQ(lifter.bone->Position().y, 1);
    armature.InvalidatePose();
    EXPECT_EQ(lifter.bone->Position().y, 2);
    // The poser is a local that dies before the fixture's engine, so the armature must let go of
    // it first.
    armature.SetPoser(nullptr);
}

}  // namespace
}  // namespace thornveil
