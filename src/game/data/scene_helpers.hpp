#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/physics/physics_3d.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

class Animator;
class UiRect;
struct Clip;

namespace Extend_A {

/// The `T` on the object itself, or else on the root of its hierarchy; null when neither has one.
template <class T>
T* TryGetScriptFromTransform(Object& transform) {
    T* own = transform.Get<T>();
    return own ? own : transform.Root().Get<T>();
}

template <class T>
T* TryGetScriptFromRayData(const RaycastHit& hit) {
    return hit.object ? TryGetScriptFromTransform<T>(*hit.object) : nullptr;
}

}  // namespace Extend_A

namespace Extend_C {

/// Every hit along a segment.
std::vector<RaycastHit> RaycastAll(Vec3 start, Vec3 end, LayerMask mask);

/// The clips of the current state, or of the next when it has none, and the weight of the first of them.
std::pair<std::vector<const Clip*>, float> GetCurrentAnimationClip(const Animator& animator);

/// The active objects that carry each tag, tag by tag.
std::vector<Object*> FindWithTags(const std::vector<std::string>& tags);

/// Moves the whole interface that `Value` belongs to under `Parent`, upright and unscaled.
void Parent_set(const UiRect& Value, Object& Parent, Vec2 point, Vec2 size);

/// Starts, or stops, every particle system on an object and below it.
void PlayParticles(const Object& effect);
void StopParticles(const Object& effect);

/// Whether a handler is still subscribed; with `remove` it no longer is afterwards.
bool EventExists(Subscription& action, bool remove);

/// Calls `action` after `time` game seconds, unless the host stops first.
RoutineHandle Invoke(Component& host, float time, std::function<void()> action);

/// A routine always takes those that it is waiting on with it.
inline void StopCorouttineNested(RoutineHandle& routine) {
    routine.Stop();
}

}  // namespace Extend_C

}  // namespace thornveil
