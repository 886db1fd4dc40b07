#pragma once

#include <functional>

#include "engine/ui/pointers.hpp"

namespace thornveil {

/// A control that hands a stored object to its listeners when a press on it ends.
class ScenePropsButton : public Component, public IPointerHandler {
public:
    Event<Object*> button;
    Ref<Object> data;

    void Initialization(std::function<void(Object*)> listener, Object* value) {
        button.Subscribe(*this, std::move(listener));
        data = RefTo(value);
    }

    void OnPointerUp(const Touch& touch) override {
        if (touch.over) button.Raise(data.Get());
    }
};

}  // namespace thornveil
