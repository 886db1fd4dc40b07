#pragma once

#include "engine/scene/component.hpp"

namespace thornveil {

/// Pushes each tuft of grass that its object passes on the ground, the harder the faster it goes.
class GrassBrush : public Component {
public:
    void Start() override;
    void Update() override;

private:
    float lastX_ = 0;
};

}  // namespace thornveil
