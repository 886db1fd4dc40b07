/*
 * Turns drags and wheel notches into a content offset held between zero and the height that the
 * view cannot show.
 */
#include "engine/ui/scroll_view.hpp"

namespace thornveil {

namespace {

constexpr float kUnitsPerNotch = 80;

}  // namespace

float ScrollView::Travel() const {
    return std::max(content->Size().y - Owner().Require<UiRect>().Size().y, 0.0f);
}

void ScrollView::LateUpdate() {
    float& scrolled = content->anchoredPosition.y;
    scrolled = followsEnd ? Travel() : std::min(scrolled, Travel());
}

void ScrollView::OnDrag(const Touch& touch) {
    ScrollBy(HeightOf(touch) - std::exchange(lastY_, HeightOf(touch)));
}

void ScrollView::OnWheel(float notches) {
    ScrollBy(-notches * kUnitsPerNotch);
}

void ScrollView::ScrollBy(float distance) {
    float& scrolled = content->anchoredPosition.y;
    scrolled = std::clamp(scrolled + distance, 0.0f, Travel());
    // Content that fits has a travel of zero, so this turns true there and later growth keeps the
    // end in view.
    followsEnd = scrolled == Travel();
}

}  // namespace thornveil
