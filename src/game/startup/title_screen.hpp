#pragma once

#include "engine/ui/button.hpp"

namespace thornveil {

/// Brings the title in, and shows a turning ring in the start button's place for as long as the gate keeps that
/// button switched off. All in real time.
class TitleScreen final : public Component {
public:
    Ref<UiRect> curtain;  ///< Covers the camp at first.
    Ref<UiRect> logo;
    Ref<Button> startButton;
    Ref<UiRect> waiting;
    Ref<Object> ring;

    void Update() override;

private:
    float age_ = 0;
    float opened_ = 0;  ///< 0 to 1: from the ring to the button.
};

}  // namespace thornveil
