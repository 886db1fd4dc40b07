#pragma once

#include "engine/ui/button.hpp"

namespace thornveil {

/// A button that each click turns on or off.
class Toggle final : public Button {
public:
    Ref<Object> checkmark;  ///< Active while it is on.
    Event<bool> onValueChanged;

    Toggle() {
        onClick.Subscribe(*this, [this] { SetOn(!on_); });
    }

    /// Raises `onValueChanged` when it is a change.
    void SetOn(bool on) {
        checkmark->SetActive(on);
        if (on != std::exchange(on_, on)) onValueChanged.Raise(on);
    }

private:
    bool on_ = false;
};

}  // namespace thornveil
