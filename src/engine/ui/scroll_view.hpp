#pragma once

#include "engine/ui/pointers.hpp"

namespace thornveil {

/// Shows a taller child through its own rectangle, moved by drag or wheel. The content hangs from the top edge.
/// While it is scrolled to the end, it stays there as the content grows.
class ScrollView final : public Component, public IPointerHandler {
public:
    Ref<UiRect> content;
    bool followsEnd = false;

    void Awake() override { Owner().Require<UiRect>().clips = true; }
    void LateUpdate() override;
    void OnPointerDown(const Touch& touch) override { lastY_ = HeightOf(touch); }
    void OnDrag(const Touch& touch) override;
    void OnWheel(float notches) override;

private:
    float HeightOf(const Touch& touch) const { return Owner().Require<UiRect>().ScreenToLocal(touch.position).y; }
    float Travel() const;
    void ScrollBy(float distance);

    float lastY_ = 0;
};

}  // namespace thornveil
