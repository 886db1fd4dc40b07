#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

class DrawList;

/// Post-processing while it is live: a vignette over the world, under the overlay.
class Volume : public Component {
public:
    Color vignetteColor = Color::FromHex(0x04060c, 0.55f);  ///< What the corners reach.
    float vignetteStart = 0.8f;                             ///< The share of the way to the edges that stays clear.

    void Submit(DrawList& list) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace thornveil
