/*
 * Two kinds of trigger zone that pass what enters and leaves to the `ICseneEvent` on their root
 * object. One finds that receiver once, in `Awake`, and reports any prop that counts; the other
 * looks it up at each event and reports a single collider.
 */
#include "game/scenery/zones.hpp"

#include "game/hero/main.hpp"

namespace thornveil {

void ScenePropsDetection::Awake() {
    sceneProps = RefTo(Owner().Root().Get<ICseneEvent>());
    Collider& zone = Owner().Require<Collider>();
    zone.triggerEntered.Subscribe(*this, [this](Collider& other) {
        // The prop is sent without a zone object or a tag, unlike the reports of `ColliderEvent`.
        if (SceneObject* prop = ReportableProp(other)) sceneProps->Enter(prop, nullptr, {});
    });
    zone.triggerExited.Subscribe(*this, [this](Collider& other) {
        if (SceneObject* prop = ReportableProp(other)) sceneProps->Exit(prop, nullptr, {});
    });
}

SceneObject* ScenePropsDetection::ReportableProp(const Collider& other) const {
    auto* prop = other.Owner().Get<SceneObject>();
    const bool counts =
        sceneProps && prop && prop->interactiveType != InteractiveType::NoInteractive && !other.isTrigger;
    return counts ? prop : nullptr;
}

void ColliderEvent::Start() {
    if (!_collider) _collider = RefTo(Owner().Get<Collider>());
    // For the hero, this replaces whatever `_target` held.
    if (_player) _target = Main::GetInput()._collider;
    _collider->triggerEntered.Subscribe(*this, [this](Collider& other) {
        if (ICseneEvent* event = ReceiverFor(other)) event->Enter(other.Owner().Get<SceneObject>(), &Owner(), _tag);
    });
    _collider->triggerExited.Subscribe(*this, [this](Collider& other) {
        if (ICseneEvent* event = ReceiverFor(other)) event->Exit(other.Owner().Get<SceneObject>(), &Owner(), _tag);
    });
}

// Compares addresses, so another collider on the target's object does not count, and an empty
// `_target` matches nothing.
ICseneEvent* ColliderEvent::ReceiverFor(const Collider& other) const {
    return &other == _target.Get() ? Owner().Root().Get<ICseneEvent>() : nullptr;
}

}  // namespace thornveil
