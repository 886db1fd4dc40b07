/*
 * Turns the local poses of a Rig's bones into skinning matrices, with simulated cloth on top.
 * JointMatrices first composes the skeleton, then lets each SpringChain bend its own entries, and
 * applies the inverse bind matrices last, because the chains work on plain bone matrices.
 */
#include "engine/animation/skin.hpp"

#include <utility>

#include "engine/scene/engine.hpp"

namespace thornveil {

Skin::Skin(Rig& rig) : rig_(rig), matrices_(rig.Bones().size()) {
    const Model& model = *rig.GetModel();
    const std::vector<bool> inChain = SpringBones(model);
    for (size_t i = 0; i < model.bones.size(); ++i) {
        // The same rule as in SpringBones: a bone that carries on a chain starts none of its own,
        // even with spring settings.
        const bool continuesChain = i > 0 && model.bones[i].parent == i - 1 && inChain[i - 1];
        const auto& spring = model.bones[i].spring;
        if (spring && !continuesChain) chains_.emplace_back(model, i, *spring);
    }
}

std::span<const Mat4> Skin::JointMatrices(bool holdBody) {
    const Mat4& modelToWorld = Owner().WorldMatrix();  // Brings the bones' local poses up to date too.
    const auto& bones = GetModel()->bones;
    if (holdBody && !body_.empty()) {
        matrices_ = body_;
    } else {
        for (size_t i = 0; i < bones.size(); ++i) {
            const Object& bone = *rig_->Bones()[i];
            const Mat4 local = Compose(bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale());
            const auto& parent = bones[i].parent;
            matrices_[i] = parent ? matrices_[*parent] * local : local;
        }
        // Saved before the cloth and the inverse binds change matrices_ in place.
        body_ = matrices_;
    }

    const double now = Time().Now();
    const auto elapsed = static_cast<float>(now - std::exchange(clothTime_, now));
    for (SpringChain& chain : chains_) chain.Advance(elapsed, modelToWorld, matrices_);

    for (size_t i = 0; i < bones.size(); ++i) matrices_[i] *= bones[i].inverseBind;
    return matrices_;
}

}  // namespace thornveil
