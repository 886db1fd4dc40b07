#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "engine/routine/scheduler.hpp"

namespace thornveil {
namespace {

/// Shared with the routines, as whatever they share is.
using Trace = std::shared_ptr<std::string>;

/// Writes its letter into the trace when the frame that holds it is freed, and may start a routine as it goes.
struct FrameMark {
    Trace trace;
    char letter;
    std::function<void()> onFreed;
    ~FrameMark() {
        *trace += letter;
        if (onFreed) onFreed();
    }
};

Routine Steps(Trace trace, char letter, int steps, std::function<void()> onFreed = {}) {
    const FrameMark mark{trace, static_cast<char>(std::toupper(letter)), std::move(onFreed)};
    for (int i = 0; i < steps; ++i) {
        co_await NextStep();
        *trace += letter;
    }
}

Routine Parent(Trace trace, Routine child) {
    const FrameMark mark{trace, 'P', {}};
    co_await std::move(child);
    *trace += 'p';
}

struct Sweeping : testing::Test {
    void Step() { scheduler.Resume(Beat::Step); }

    Clock clock;
    Scheduler scheduler{clock};
    Trace trace = std::make_shared<std::string>();
};

TEST_F(Sweeping, FreesOnlyWhatHasEndedOrStoppedAndOnlyWhenAsked) {
    scheduler.Start(Steps(trace, 'e', 1));
    RoutineHandle stopped = scheduler.Start(Parent(trace, Steps(trace, 's', 9)));
    scheduler.Start(Steps(trace, 'r', 9));
    Step();
    stopped.Stop();
    Step();
    EXPECT_EQ(*trace, "eEsrr");  // The ended one's locals went at its end; the stopped one keeps its frames.

    trace->clear();
    scheduler.Sweep();
    EXPECT_EQ(*trace, "PS");  // The stopped one, and the child it was waiting on.
    Step();
    EXPECT_EQ(*trace, "PSr");
}

TEST_F(Sweeping, ARoutineStartedAsAFrameIsFreedIsKeptAndRuns) {
    RoutineHandle late;
    RoutineHandle first = scheduler.Start(
        Steps(trace, 'a', 9, [&] { late = scheduler.Start(Steps(trace, 'l', 1, [&] { *trace += '!'; })); }));
    scheduler.Start(Steps(trace, 'b', 9));
    first.Stop();
    scheduler.Sweep();
    EXPECT_EQ(*trace, "A");
    EXPECT_TRUE(late.IsRunning());

    Step();
    scheduler.Sweep();
    EXPECT_EQ(*trace, "AblL!");
}

}  // namespace
}  // namespace thornveil
