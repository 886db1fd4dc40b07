#include "engine/render/skinned_mesh_renderer.hpp"

#include "engine/animation/skin.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

SkinnedMeshRenderer::SkinnedMeshRenderer() {
    SetMaterial("Toon");
}

void SkinnedMeshRenderer::BakePose() {
    holdsPose_ = true;
    poseIsDue_ = true;
}

double SkinnedMeshRenderer::ShownTime() const {
    return TakesPose() ? Time().Now() : poseTime_;
}

void SkinnedMeshRenderer::OnEnable() {
    Renderer::OnEnable();
    poseIsDue_ = true;
}

bool SkinnedMeshRenderer::Submit(DrawList& list) {
    Skin* skin = Owner().Get<Skin>();
    if (!skin) return false;
    if (!posed_) posed_.emplace(skin->Meshes());
    if (TakesPose()) {
        posed_->Pose(skin->JointMatrices());
        poseTime_ = Time().Now();
        poseIsDue_ = false;
    } else if (skin->HasCloth()) {
        posed_->Pose(skin->JointMatrices(true));
    }
    // A skin is a whole model, and so a figure of its own even when a pool keeps many under one root.
    return list.AddMesh(Owner(), sortingOrder, {&*posed_, Owner().WorldMatrix(), SharedMaterial()});
}

}  // namespace thornveil
