#pragma once

#include <optional>

#include "engine/render/posed_mesh.hpp"
#include "engine/render/renderer.hpp"

namespace thornveil {

/// Shows all meshes of the `Skin` on its object, with the material "Toon" unless it is given another.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer();

    /// Stop motion: the next frame shows the skeleton as it is then, and that pose is held until the next call. The
    /// figure still moves with its object, and its cloth moves on every frame. Until the first call it follows the
    /// skeleton. Free when nothing draws.
    void BakePose();
    /// The game time of the pose that a frame drawn now shows.
    double ShownTime() const;

    void OnEnable() override;

protected:
    bool Submit(DrawList& list) override;

private:
    bool TakesPose() const { return !holdsPose_ || poseIsDue_; }

    std::optional<PosedMesh> posed_;
    double poseTime_ = 0;
    bool holdsPose_ = false;
    bool poseIsDue_ = true;
};

}  // namespace thornveil
