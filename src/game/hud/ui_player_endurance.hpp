#pragma once

#include "engine/ui/image.hpp"

namespace thornveil {

/// The hero's endurance bar. It fills as he spends, and a second fill shows how long until it starts to drain.
class UI_PlayerEndurance : public Component {
public:
    Color default_, warning;
    Ref<Image> UI_STR;  ///< Takes the warning colour when he is nearly spent.
    Ref<Object> locking;
    Ref<Object> strength;
    float recovery = 0;  ///< The wait that his last change of endurance left.

    void STRLoss(float /*value*/, float time) { recovery = time; }

    void Start() override;
    void Update() override;
};

}  // namespace thornveil
