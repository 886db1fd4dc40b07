#pragma once

#include "engine/scene/component.hpp"

namespace thornveil {

/// The stage after consent: starts the error log and the advertising kit, and goes on to the game scene once the kit
/// is ready and its splash advert, if there is one, has ended.
class GameStart final : public Component {
public:
    static constexpr int kGameScene = 1;

    void Awake() override;

private:
    void InitOver();
};

}  // namespace thornveil
