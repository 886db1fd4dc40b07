#pragma once

#include "engine/core/clock.hpp"
#include "engine/routine/waits.hpp"

namespace thornveil {

/// One started routine with the chain of children that it is waiting on. Only the innermost of them runs.
class Fiber {
public:
    /// `beatCount` is the scheduler's count of beats begun.
    Fiber(Routine root, const Clock& clock, const std::uint64_t& beatCount);

    bool IsRunning() const { return running_; }
    /// The frames stay until the scheduler drops the fiber, and code that is running goes on to its next wait.
    void Stop() { running_ = false; }

    void Resume() { innermost_.resume(); }
    void ResumeIfDue(Beat beat);

    // Called by the awaiters. `Enter` and `Leave` answer with the coroutine to run next.
    bool Suspend(Wait wait);
    std::coroutine_handle<> Enter(Routine::Frame child);
    std::coroutine_handle<> Leave();

private:
    bool IsDue(Beat beat) const;
    bool HasLostAnOwner() const;

    Routine root_;
    Routine::Frame innermost_;
    const Clock& clock_;
    const std::uint64_t& beatCount_;
    bool running_ = true;

    Wait wait_;
    std::uint64_t waitCount_ = 0;
    std::uint64_t waitingSinceBeat_ = 0;
    std::uint64_t waitingSinceFrame_ = 0;
    double gameDeadline_ = 0;
    double realDeadline_ = 0;
};

}  // namespace thornveil
