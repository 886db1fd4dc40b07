/*
 * Turns the switch, the object's activity and destruction into ordered callbacks, and ties
 * routines to the component. `Refresh` is the one place that compares the wanted state with
 * `live_`, so repeated calls with nothing changed make no callback.
 */
#include "engine/scene/component.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (awake_) Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Launch(std::move(routine), nullptr);
}

void Component::StartRoutine(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    Launch(std::move(routine), &handle);
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

RoutineHandle Component::Launch(Routine routine, RoutineHandle* handle) {
    if (dismantled_ || !owner_->IsActiveInHierarchy()) return {};
    std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
    return Engine::Current().Routines().Start(std::move(routine), [&](const RoutineHandle& started) {
        // This runs inside `Start`, before the routine's first line, so the captured references
        // are still valid and that line can already stop itself through `handle`.
        routines_.push_back(started);
        if (handle) *handle = started;
    });
}

void Component::Refresh() {
    if (!awake_ && !dismantled_ && owner_->IsActiveInHierarchy()) {
        // Set before the call, so that a `Refresh` set off from within `Awake` does not wake it
        // twice.
        awake_ = true;
        Guarded([this] { Awake(); });
    }
    if (dismantled_ || !owner_->IsActiveInHierarchy()) StopAllRoutines();

    // Read after `Awake`, which may have changed the switch or the object's activity.
    const bool live = awake_ && enabled_ && !dismantled_ && owner_->IsActiveInHierarchy();
    if (live == live_) return;
    // Stored before the callback, so a nested `Refresh` compares with the new state.
    live_ = live;
    if (live && !started_) Engine::Current().Objects().QueueStart(*this);
    Guarded([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::Dismantle() {
    if (std::exchange(dismantled_, true)) return;
    // With `dismantled_` set this stops the routines and, if live, calls `OnDisable` ahead of
    // `OnDestroy`.
    Refresh();
    if (awake_) Guarded([this] { OnDestroy(); });
}

}  // namespace thornveil
