#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// Passes on the clip events of the animator on its object.
class AnimatorEvent : public Component {
public:
    thornveil::Event<int> Event_Animator;

    void Event(int Value) const { Event_Animator.Raise(Value); }
    void Awake() override;
};

}  // namespace thornveil
