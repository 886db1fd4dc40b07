/*
 * Owns the fibers and steps them by beat, while handles hold them weakly and so read as ended once
 * `Sweep` has dropped them. Stopping marks a fiber and leaves it in the list.
 */
#include "engine/routine/scheduler.hpp"

#include "engine/routine/fiber.hpp"

namespace thornveil {

bool RoutineHandle::IsRunning() const {
    const auto fiber = fiber_.lock();
    return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto fiber = fiber_.lock()) fiber->Stop();
}

RoutineHandle Scheduler::Start(Routine routine, const std::function<void(const RoutineHandle&)>& onStarted) {
    if (!routine) return {};
    // A copy of the pointer, not a reference: the routine may start others and make the vector
    // reallocate.
    const auto fiber = fibers_.emplace_back(std::make_shared<Fiber>(std::move(routine), clock_, beatCount_));
    RoutineHandle handle(fiber);
    if (onStarted) onStarted(handle);
    fiber->Resume();
    return handle;
}

void Scheduler::Resume(Beat beat) {
    ++beatCount_;
    // The count is fixed beforehand, so routines started during this beat are not visited, and
    // indexing survives growth of the list.
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) fibers_[i]->ResumeIfDue(beat);
}

void Scheduler::StopAll() {
    for (const auto& fiber : fibers_) fiber->Stop();
}

void Scheduler::Sweep() {
    // The locals' destructors may start routines, so they run only once the list is whole again.
    std::vector<std::shared_ptr<Fiber>> spent;
    for (auto& fiber : fibers_) {
        if (!fiber->IsRunning()) spent.push_back(std::move(fiber));
    }
    // Moving out left null pointers behind, which are what is erased.
    if (!spent.empty()) std::erase(fibers_, nullptr);
}

}  // namespace thornveil
