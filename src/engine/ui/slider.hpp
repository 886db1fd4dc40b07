#pragma once

#include "engine/ui/button.hpp"

namespace thornveil {

/// Picks a number by dragging sideways. `fill` and `handle` are children of the track that it measures along.
class Slider final : public Component, public IPointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Held within the range. Raises `onValueChanged` when it is a change.
    void SetValue(float value);

    void OnPointerDown(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnPointerUp(const Touch& /*touch*/) override { ShowPressed(*handle, false); }

private:
    float value_ = 0;
};

}  // namespace thornveil
