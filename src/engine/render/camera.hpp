#pragma once

#include <memory>

#include "engine/render/texture.hpp"
#include "engine/render/view.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// A perspective view along its object's +z.
class Camera : public Component {
public:
    float fieldOfView = 10;  ///< Degrees, from the bottom of the screen to the top.
    /// A screen narrower than this, down to 4:3, shows more below instead of less at the sides.
    float narrowestAspect = 0;
    Color backgroundColor = kBlack;
    /// While set, each frame is also drawn into this blank texture, without the overlay.
    std::shared_ptr<Texture> targetTexture;

    /// The live camera that came first, which is the one that is shown; null when there is none.
    static Camera* Main();

    View GetView() const;
    /// The pixel from the screen's bottom left, and in z the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const { return GetView().ToScreen(world); }
    Vec3 ScreenToWorld(Vec3 screen) const { return GetView().ToWorld(screen); }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace thornveil
