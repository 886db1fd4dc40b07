#pragma once

#include "engine/ui/text.hpp"
#include "platform/toast.hpp"

namespace thornveil {

/// A toast for a machine that has none: a plate around the message, which fades in and out in real time. It lets
/// presses through, and a new message replaces the one on show. A long one stays longer, and may have several lines.
class DrawnToast final : public Component, public IToast {
public:
    Ref<UiRect> plate;
    Ref<Text> label;

    void Show(const std::string& message) override;
    void Update() override;

private:
    float secondsLeft_ = 0;
};

}  // namespace thornveil
