/*
 * Runs a chain of nested routines as one unit, moving `innermost_` down when a child is awaited
 * and back up when it ends. The scheduler calls `ResumeIfDue` on each beat; the innermost routine
 * then runs until an awaiter calls `Suspend`, which stores the wait that the next check reads.
 * Stopping only clears `running_`, so each path that could run more code tests that flag first.
 */
#include "engine/routine/fiber.hpp"

#include "engine/core/log.hpp"

namespace thornveil {

namespace {

/// Keeps rounding from stretching a wait of a whole number of frames by one more.
constexpr double kDeadlineSlackSeconds = 1e-6;

}  // namespace

bool Wait::await_suspend(Routine::Frame frame) {
    return frame.promise().fiber->Suspend(std::move(*this));
}

Fiber::Fiber(Routine root, const Clock& clock, const std::uint64_t& beatCount)
    : root_(std::move(root)), innermost_(root_.frame_), clock_(clock), beatCount_(beatCount) {
    innermost_.promise().fiber = this;
}

void Fiber::ResumeIfDue(Beat beat) {
    if (!running_ || !IsDue(beat)) return;
    // Comes before `holds`, whose code may refer to the owner that is gone.
    if (HasLostAnOwner()) return Stop();
    try {
        if (wait_.holds && wait_.holds()) return;
    } catch (...) {
        Log::CurrentException();
        Stop();
    }
    // `holds` may itself have stopped the fiber.
    if (running_) Resume();
}

bool Fiber::Suspend(Wait wait) {
    if (!running_) return true;
    // False lets the coroutine run straight on; if testing `holds` stopped the fiber, it stays
    // suspended instead.
    if (wait.holds && !wait.holds()) return !running_;

    ++waitCount_;
    waitingSinceBeat_ = beatCount_;
    waitingSinceFrame_ = clock_.FrameCount();
    gameDeadline_ = clock_.Now() + wait.gameSeconds - kDeadlineSlackSeconds;
    realDeadline_ = clock_.RealNow() + wait.realSeconds - kDeadlineSlackSeconds;
    wait_ = std::move(wait);
    return true;
}

std::coroutine_handle<> Fiber::Enter(Routine::Frame child) {
    // A stopped fiber ignores this `Suspend` and stays put; an empty child costs a frame.
    if (!running_ || !child) {
        Suspend(NextFrame());
        return std::noop_coroutine();
    }
    Routine::promise_type& promise = child.promise();
    promise.fiber = this;
    promise.parent = std::exchange(innermost_, child);
    promise.waitsBeforeStart = waitCount_;
    return child;
}

std::coroutine_handle<> Fiber::Leave() {
    const Routine::promise_type& ended = innermost_.promise();
    if (!ended.parent) Stop();
    if (!running_) return std::noop_coroutine();

    innermost_ = ended.parent;
    // An unchanged count means the child did not wait: entered at 3 and left at 3, the parent
    // waits a frame; left at 4, it resumes now.
    if (waitCount_ != ended.waitsBeforeStart) return innermost_;
    Suspend(NextFrame());
    return std::noop_coroutine();
}

bool Fiber::IsDue(Beat beat) const {
    // A wait begun in this beat cannot end in it. For `Beat::Frame` the frame must differ too: a
    // wait begun in a physics step of frame 7 ends in frame 8 at the earliest.
    if (wait_.beat != beat || waitingSinceBeat_ == beatCount_) return false;
    return beat != Beat::Frame || (clock_.FrameCount() != waitingSinceFrame_ && clock_.Now() >= gameDeadline_ &&
                                   clock_.RealNow() >= realDeadline_);
}

bool Fiber::HasLostAnOwner() const {
    // One dead owner anywhere in the chain ends the whole fiber, parents included.
    for (Routine::Frame frame = innermost_; frame; frame = frame.promise().parent) {
        const auto& self = frame.promise().self;
        if (self && !self->IsAlive()) return true;
    }
    return false;
}

}  // namespace thornveil
