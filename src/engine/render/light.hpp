#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// The distant light that shades meshes; the first live one counts. Without one, these defaults hold.
class Light : public Component {
public:
    /// From the upper right, a little from the camera's side.
    static constexpr Vec3 kMoonDirection{-0.62f, -0.62f, 0.48f};

    Vec3 direction = kMoonDirection;  ///< The way that it shines, in world space.
    Color color = kWhite;
    float intensity = 1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace thornveil
