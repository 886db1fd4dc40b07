#pragma once

#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// Switches a component on and off as the renderer on its object comes onto the screen and leaves it.
inline void RunWhileVisible(Component& component) {
    if (Renderer* renderer = component.Owner().Get<Renderer>()) {
        renderer->visibilityChanged.Subscribe(component, [&component](bool visible) { component.SetEnabled(visible); });
    }
}

}  // namespace thornveil
