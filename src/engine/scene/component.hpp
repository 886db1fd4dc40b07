#pragma once

#include <vector>

#include "engine/core/handle.hpp"
#include "engine/routine/scheduler.hpp"

namespace thornveil {

class Object;

/// One piece of an object's behaviour, made by `Object::Add`. Its constructor cannot see the object yet; `Awake` can.
class Component : public Tracked {
public:
    Object& Owner() const { return *owner_; }
    /// Distinct for every component of a run, and the same from one run to the next.
    int InstanceId() const { return instanceId_; }

    bool IsEnabled() const { return enabled_; }
    /// Switching off stops the callbacks and leaves the routines running.
    void SetEnabled(bool enabled);
    /// Awake, switched on and on an active object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }
    bool HasStarted() const { return started_; }

    /// Runs the routine to its first wait. It stops when the object is deactivated or destroyed, and on an inactive
    /// object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine in `handle` and starts this one there. The handle is set before the routine's first line.
    void StartRoutine(RoutineHandle& handle, Routine routine);
    void StopAllRoutines();

    // The engine calls these; nothing else should.

    /// Once, when the object is first active. Every component of a scene or template wakes before any starts.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three updates.
    virtual void Start() {}
    /// Every physics step, before the animators and the bodies move.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Once, if the component ever woke. Everything destroyed in the same frame is still there.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;

    /// Which updates the class overrides; the others are never called.
    struct Updates {
        bool step = false, frame = false, late = false;
    };

    RoutineHandle Launch(Routine routine, RoutineHandle* handle);
    /// Makes the calls that bring the component in line with its switch and its object.
    void Refresh();
    void Dismantle();

    Object* owner_ = nullptr;
    std::vector<RoutineHandle> routines_;
    int instanceId_ = 0;
    Updates updates_;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dismantled_ = false;
};

}  // namespace thornveil
