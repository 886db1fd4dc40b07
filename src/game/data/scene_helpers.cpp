/*
 * Thin helpers over the engine for ray casts, animation clips, tags, particle trees, subscriptions
 * and delayed calls. Starting and stopping particles share one recursive walk that is handed the
 * member function to call. A delayed call is a small routine that the host component runs. Nothing
 * here keeps state between calls.
 */
#include "game/data/scene_helpers.hpp"

#include "engine/animation/animator.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/ui_rect.hpp"

namespace thornveil {

namespace {

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    // An empty function is allowed; the wait then simply ends.
    if (action) action();
}

/// The topmost systems at or below `object`; each looks after those below it.
void ForEachEffect(const Object& object, void (ParticleSystem::*act)()) {
    if (ParticleSystem* particles = object.Get<ParticleSystem>()) return (particles->*act)();
    for (const Object* child : object.Children()) ForEachEffect(*child, act);
}

}  // namespace

std::vector<RaycastHit> Extend_C::RaycastAll(Vec3 start, Vec3 end, LayerMask mask) {
    // The reach goes in separately from the direction: from x = 2 to x = 5 both are 3 long.
    return Physics3D::RaycastAll({start, end - start}, glm::distance(start, end), mask);
}

std::pair<std::vector<const Clip*>, float> Extend_C::GetCurrentAnimationClip(const Animator& animator) {
    std::vector<WeightedClip> playing = animator.CurrentClips();
    if (playing.empty()) playing = animator.NextClips();

    std::vector<const Clip*> clips;
    clips.reserve(playing.size());
    for (const WeightedClip& weighted : playing) clips.push_back(weighted.clip);
    // With no clips in either state the list is empty and the weight is 1, so `front()` is never
    // called on an empty vector.
    return {clips, playing.empty() ? 1 : playing.front().weight};
}

std::vector<Object*> Extend_C::FindWithTags(const std::vector<std::string>& tags) {
    std::vector<Object*> found;
    for (const std::string& tag : tags) {
        // The whole object list is walked once per tag, so a tag that is given twice lists its
        // objects twice.
        for (const auto& object : Engine::Current().Objects().All()) {
            if (object->tag == tag && object->IsActiveInHierarchy()) found.push_back(object.get());
        }
    }
    return found;
}

void Extend_C::Parent_set(const UiRect& Value, Object& Parent, Vec2 point, Vec2 size) {
    // `Value` only serves to find the root, whose own rectangle is the one that is placed and
    // moved.
    const Ref<UiRect> top = RefTo(Value.Owner().Root().Get<UiRect>());
    top->anchoredPosition = point;
    top->sizeDelta = size;
    top->Owner().SetParent(&Parent);
    top->Owner().SetLocalScale(Vec3(1));
    top->Owner().SetLocalRotation(kNoRotation);
}

void Extend_C::PlayParticles(const Object& effect) {
    ForEachEffect(effect, &ParticleSystem::Play);
}

void Extend_C::StopParticles(const Object& effect) {
    ForEachEffect(effect, &ParticleSystem::Stop);
}

bool Extend_C::EventExists(Subscription& action, bool remove) {
    // Read before the cancel, so the answer describes the subscription as it was on entry.
    const bool exists = action.IsActive();
    if (remove) action.Cancel();
    return exists;
}

RoutineHandle Extend_C::Invoke(Component& host, float time, std::function<void()> action) {
    return host.StartRoutine(CallAfter(time, std::move(action)));
}

}  // namespace thornveil
