#pragma once

#include "engine/core/event.hpp"
#include "engine/ui/text.hpp"

namespace thornveil {

/// The screen that stands where an advert would: it counts down in real time, and can be clicked, skipped and, once
/// it has run out, closed.
class AdvertPlaceholder final : public Component {
public:
    static constexpr const char* kTemplate = "UI/Advert";

    float secondsLeft = 0;
    Ref<Text> countdown;
    Ref<Object> skipButton;
    Ref<Object> closeButton;

    Event<> clicked;
    Event<> skipped;
    Event<> finished;
    Event<> closed;

    /// What both buttons do.
    void Leave();

    void Update() override;

private:
    bool HasFinished() const { return secondsLeft <= 0; }
};

}  // namespace thornveil
