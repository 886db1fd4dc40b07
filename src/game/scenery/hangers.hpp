#pragma once

#include <vector>

#include "engine/core/curve.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// Swings the figures that hang from its object: every child but the last. It runs only while it is on the screen.
class Hangers : public Component {
public:
    /// A figure's offset from its rest over one swing, from 0 to 1.
    Curve curve_X, curve_Y;
    float speed = 0;  ///< Swings a second.

    std::vector<Ref<Object>> transforms;
    std::vector<Vec3> vectors;  ///< Rest positions.
    std::vector<float> times;   ///< Phases.

    void Awake() override;
    void Update() override;
};

}  // namespace thornveil
