#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/roster.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// Owns every object and takes the components through their lives. Game code reaches it through `NewObject`,
/// `Instantiate` and `Destroy`.
class World {
public:
    /// In the order they were made.
    const std::vector<std::unique_ptr<Object>>& All() const { return objects_; }

    Object& Create();
    /// Runs `build` with waking held back, so that every field is wired before any `Awake` reads it.
    void Build(const std::function<void()>& build);

    void Welcome(Component& component);
    void Refresh(Component& component);
    void QueueStart(Component& component) { starting_.emplace_back(component); }
    void Doom(Object& object, double when) { doomedObjects_.push_back({Ref<Object>(object), when}); }
    void Doom(Component& component) { doomedComponents_.emplace_back(component); }

    void RunStarts();
    void RunFixedUpdates() { Run(stepUpdates_, &Component::FixedUpdate); }
    void RunUpdates() { Run(frameUpdates_, &Component::Update); }
    void RunLateUpdates() { Run(lateUpdates_, &Component::LateUpdate); }
    /// Ends what is due: first every callback, then the routines' frames, and only then the memory.
    void RunDestruction(double now, Scheduler& routines);

private:
    struct DoomedObject {
        Ref<Object> object;
        double when;
    };

    void Run(Roster<Component>& components, void (Component::*update)());
    bool DismantleDue(double now, std::vector<Component*>& components);
    static void Dismantle(Object& object);
    void Free(const std::vector<Component*>& components);

    Lives lives_;  ///< First, so that it is the last to go.
    std::vector<std::unique_ptr<Object>> objects_;
    int nextInstanceId_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> waking_;
    std::vector<Ref<Component>> starting_;
    Roster<Component> stepUpdates_, frameUpdates_, lateUpdates_;
    std::vector<DoomedObject> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace thornveil
