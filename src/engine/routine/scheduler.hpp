#pragma once

#include <memory>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/routine/waits.hpp"

namespace thornveil {

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    /// False once the routine has ended or been stopped.
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

    /// Stops the routine and everything it is waiting on. From inside itself, it runs on to its next wait. Its
    /// locals stay readable until the end of the frame.
    void Stop();

private:
    std::weak_ptr<Fiber> fiber_;
};

/// Keeps every started routine and resumes them, oldest first.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    /// Runs the routine to its first wait. `onStarted` gets its handle before that, so that the routine can already
    /// be stopped by what its first lines set off.
    RoutineHandle Start(Routine routine, const std::function<void(const RoutineHandle&)>& onStarted = {});

    void Resume(Beat beat);
    void StopAll();
    /// Frees the frames of the routines that have ended or been stopped. No routine may be in mid-run.
    void Sweep();

private:
    const Clock& clock_;
    std::uint64_t beatCount_ = 0;
    std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace thornveil
