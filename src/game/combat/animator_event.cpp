/*
 * Relays the clip events of the object's animator, ids unchanged, to this component's own
 * subscribers.
 */
#include "game/combat/animator_event.hpp"

#include "engine/animation/animator.hpp"

namespace thornveil {

void AnimatorEvent::Awake() {
    Owner().Require<Animator>().clipEvent.Subscribe(*this, [this](int id) { Event(id); });
}

}  // namespace thornveil
