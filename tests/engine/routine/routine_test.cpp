/*
 * Checks when routines resume, stop and are freed, by the order of the marks they leave in one
 * string. Routines of an actor write a character as they pass each point, and a parent brackets
 * its child with "(" and ")". A "~" shows that a parent's frame has been freed. Each test starts a
 * few routines, runs frames and compares the whole string, so both a missing and an early mark
 * show up.
 */
#include <gmock/gmock.h>

#include "support/engine_test.hpp"

namespace thornveil {
namespace {

/// Leaves a mark when the frame that holds it is freed.
struct FrameMark {
    std::string& trace;
    ~FrameMark() { trace += '~'; }
};

struct Actor : Component {
    std::string trace;
    RoutineHandle handle;

    Routine Mark(char mark, Wait wait) {
        co_await std::move(wait);
        trace += mark;
    }
    Routine Instant() { co_return; }
    Routine Then(Routine child) {
        const FrameMark mark{trace};
        trace += '(';
        co_await std::move(child);
        trace += ')';
    }
    // The child ends without waiting, so only the scheduler's own rule keeps this loop from
    // running forever within one frame.
    Routine Spin() {
        for (;;) {
            trace += 's';
            co_await Instant();
        }
    }
    // Needs the handle to be set before the body runs, which is why its test passes the handle to
    // StartRoutine instead of taking the result.
    Routine StopSelf(bool wait) {
        handle.Stop();
        trace += 'x';
        if (wait) co_await FramesWhile([] { return false; });
        trace += 'y';
    }
    Routine Throw() {
        co_await NextFrame();
        throw Fault("broken");
    }
};

struct Routines : EngineTest {
    Object& object = NewObject("actor");
    Actor& actor = object.Add<Actor>();
};

TEST_F(Routines, ParentResumesInTheStepInWhichItsChildEnds) {
    actor.StartRoutine(actor.Then(actor.Then(actor.Mark('c', NextStep()))));
    EXPECT_EQ(actor.trace, "((");
    engine.Frame(0.005f);
    // Marks run from the innermost out: the child's "c", then ")" and "~" of the inner parent,
    // then those of the outer one, all in one step.
    EXPECT_EQ(actor.trace, "((c)~)~");
}

TEST_F(Routines, ChildThatNeverWaitsCostsOneFrame) {
    actor.StartRoutine(actor.Spin());
    RunFrames(3);
    // One "s" at the start and one for each of the three frames.
    EXPECT_EQ(actor.trace, "ssss");
}

TEST_F(Routines, StoppingStopsTheChildrenAndFreesThemAtTheEndOfTheFrame) {
    RoutineHandle handle = actor.StartRoutine(actor.Then(actor.Then(actor.Mark('c', NextFrame()))));
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(actor.trace, "((");
    RunFrames(1);
    EXPECT_EQ(actor.trace, "((~~");
}

TEST_F(Routines, StoppedFromInsideRunsOnToItsNextWaitAndNoFurther) {
    // The handle belongs to the parent, so stopping it stops both. With a wait, "y" is never
    // reached; without one the child runs to its end, but the parent still never writes ")".
    for (const auto& [wait, expected] : {std::pair{true, "(x~"}, {false, "(xy~"}}) {
        actor.trace.clear();
        actor.StartRoutine(actor.handle, actor.Then(actor.StopSelf(wait)));
        RunFrames(3);
        EXPECT_EQ(actor.trace, expected);
    }
}

TEST_F(Routines, SurviveSwitchingOffButNotDeactivationOrDestruction) {
    actor.StartRoutine(actor.Mark('a', NextFrame()));
    actor.SetEnabled(false);
    RunFrames(1);
    actor.StartRoutine(actor.Mark('b', NextFrame()));
    object.SetActive(false);
    // Switching the object on again does not bring back "b", which ended with the deactivation.
    object.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(actor.trace, "a");

    const RoutineHandle own = actor.StartRoutine(actor.Spin());
    const RoutineHandle lent = StartDetached(actor.Spin());
    Destroy(object);
    RunFrames(2);
    EXPECT_FALSE(own || lent);
}

TEST_F(Routines, OnlyRealWaitsRunOnWhileTimeIsStopped) {
    Time().timeScale = 0;
    actor.StartRoutine(actor.Mark('g', Seconds(0.1f)));
    actor.StartRoutine(actor.Mark('s', NextStep()));
    StartDetached(actor.Mark('m', Milliseconds(100)));
    // The real wait of 100 ms is still pending after five frames and ends in the sixth.
    RunFrames(5);
    EXPECT_EQ(actor.trace, "");
    RunFrames(1);
    EXPECT_EQ(actor.trace, "m");

    Time().timeScale = 0.5f;
    // At half speed 0.1 s of game time takes twice the six frames, so "g" comes only in the
    // twelfth; the step wait ends earlier.
    RunFrames(11);
    EXPECT_EQ(actor.trace, "ms");
    RunFrames(1);
    EXPECT_EQ(actor.trace, "msg");
}

TEST_F(Routines, ExceptionIsLoggedAndTheParentGoesOn) {
    actor.StartRoutine(actor.Then(actor.Throw()));
    RunFrames(1);
    EXPECT_THAT(errors.Take(), testing::ElementsAre("broken"));
    EXPECT_EQ(actor.trace, "()~");
}

}  // namespace
}  // namespace thornveil
