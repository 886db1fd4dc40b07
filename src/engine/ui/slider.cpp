/*
 * Turns a press along the track into a value, and the value back into anchors for the fill and
 * handle.
 */
#include "engine/ui/slider.hpp"

namespace thornveil {

void Slider::SetValue(float value) {
    value = std::clamp(value, minValue, maxValue);
    fill->anchorMax.x = handle->anchorMin.x = handle->anchorMax.x = (value - minValue) / (maxValue - minValue);
    if (value != std::exchange(value_, value)) onValueChanged.Raise(value);
}

void Slider::OnPointerDown(const Touch& touch) {
    ShowPressed(*handle, true);
    OnDrag(touch);
}

void Slider::OnDrag(const Touch& touch) {
    const UiRect& track = *handle->ParentRect();
    const float share = (track.ScreenToLocal(touch.position).x - track.Area().min.x) / track.Size().x;
    // A track of no width, or one seen edge on, gives no finite share; the value then stays.
    if (std::isfinite(share)) SetValue(Lerp(minValue, maxValue, share));
}

}  // namespace thornveil
