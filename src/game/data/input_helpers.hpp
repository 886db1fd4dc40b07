#pragma once

#include <functional>
#include <vector>

#include "engine/input/input_action.hpp"

namespace thornveil::Extend_C {

/// Has one handler hear every phase of an action, for as long as its subscriptions are kept in `kept`.
inline void InputAction(thornveil::InputAction& action, const std::function<void(const ActionContext&)>& handler,
                        std::vector<Subscription>& kept) {
    for (auto* phase : {&action.performed, &action.canceled, &action.started})
        kept.push_back(phase->Subscribe(handler));
}

}  // namespace thornveil::Extend_C
