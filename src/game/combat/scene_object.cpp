/*
 * Gives each prop an id on waking, passes on its collider's contacts with itself as sender, and
 * switches its body between carried and free. LgnoreCollisions frees it inside another collider,
 * and DropBuffer can watch until the two are apart.
 */
#include "game/combat/scene_object.hpp"

#include "engine/physics/physics_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr float kClearDistance = 0.5f;

InteractiveType TypeNamed(std::string_view name) {
    using enum InteractiveType;
    // The match is exact: "Rock" is a Rock, "Rock 2" is NoInteractive.
    return name == "Switch" ? Switch : name == "Rock" ? Rock : name == "Log" ? Log : NoInteractive;
}

}  // namespace

int& SceneObject::indexes() {
    struct Counter {
        int count = 0;
    };
    return RunState<Counter>().count;
}

void SceneObject::Awake() {
    // The first prop gets 0 and leaves the count at 1.
    id = indexes()++;
    if (interactiveType == InteractiveType::NoInteractive) interactiveType = TypeNamed(Owner().name);
    if (const auto* renderer = Owner().Get<SpriteRenderer>()) sprite = renderer->sprite;
    _rigidbody = RefTo(Owner().Get<Body>());
    _collider = RefTo(Owner().Require<Collider>());
    _collider->collisionBegan.Subscribe(*this,
                                        [this](const Collision& hit) { collisionEvent.Raise(*this, hit, true); });
    _collider->collisionEnded.Subscribe(*this,
                                        [this](const Collision& hit) { collisionEvent.Raise(*this, hit, false); });
}

void SceneObject::lift(bool value) {
    _rigidbody->SetType(value ? BodyType::Static : BodyType::Dynamic);
    _collider->isTrigger = value;
    if (value) Owner().SetRotation(kNoRotation);
    _lift = value;
    lift_It.Raise(*this, value);
}

void SceneObject::LgnoreCollisions(Collider& target, bool ModifyCollisions) {
    // Ignored before lift makes the prop solid and movable, or it could collide with the target it
    // still overlaps.
    _collider->IgnoreCollision(target);
    lift(false);
    if (ModifyCollisions) StartRoutine(DropBuffer(RefTo(target)));
}

Routine SceneObject::DropBuffer(Ref<Collider> target) {
    // The target may vanish during the wait, so it is tested before each measurement and again
    // afterwards.
    co_await FramesWhile([&] { return target && Physics2D::Distance(*_collider, *target) < kClearDistance; });
    if (target) _collider->IgnoreCollision(*target, false);
}

}  // namespace thornveil
