#pragma once

#include "engine/scene/object.hpp"

namespace thornveil {

/// The button that runs the game at three times its speed.
class TimeSpeedup : public Component {
public:
    Ref<Object> tran;  ///< Its icon, which tumbles while the game runs fast.

    bool SpeedUP() const { return z; }
    void SpeedUP(bool v);
    void PressDown();

    void Update() override;
    void OnDisable() override { SpeedUP(false); }

private:
    bool z = false;
};

}  // namespace thornveil
