#pragma once

#include <span>
#include <vector>

#include "engine/animation/rig.hpp"
#include "engine/animation/spring_chain.hpp"

namespace thornveil {

/// What a renderer needs of a model: its meshes, and the matrices that bend them into the present pose.
class Skin : public Component {
public:
    explicit Skin(Rig& rig);

    const std::shared_ptr<const Model>& GetModel() const { return rig_->GetModel(); }
    const std::vector<Mesh>& Meshes() const { return GetModel()->meshes; }

    /// For each bone, the matrix from the bind pose to the space of this component's object. The cloth catches up with
    /// the game's time here and nowhere else, so a model that is not drawn costs nothing. With `holdBody`, the bones
    /// outside the cloth keep the pose that they had at the last call without it, and only the cloth moves on.
    std::span<const Mat4> JointMatrices(bool holdBody = false);
    bool HasCloth() const { return !chains_.empty(); }

private:
    Ref<Rig> rig_;
    std::vector<SpringChain> chains_;
    std::vector<Mat4> matrices_;
    std::vector<Mat4> body_;  ///< The bones as the skeleton had them at the last call that did not hold them.
    double clothTime_ = 0;
};

}  // namespace thornveil
