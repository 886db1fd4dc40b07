/*
 * Turns a model's skeleton into a tree of objects and writes poses into them. BuildModel makes the
 * bone objects first, hands them to a Rig, whose constructor strikes the rest pose, and adds the
 * Skin last, because that sizes its matrices by the finished Rig.
 */
#include "engine/animation/rig.hpp"

#include "engine/animation/skin.hpp"

namespace thornveil {

Rig::Rig(std::shared_ptr<const Model> model, std::vector<Ref<Object>> bones)
    : model_(std::move(model)), bones_(std::move(bones)) {
    Pose rest;
    model_->ResetToRest(rest);
    Apply(rest);
}

Object* Rig::Bone(std::string_view name) const {
    const auto index = model_->FindBone(name);
    return index ? bones_[*index].Get() : nullptr;
}

void Rig::Apply(const Pose& pose) {
    for (size_t i = 0; i < bones_.size(); ++i) {
        Object& bone = *bones_[i];
        bone.SetLocalPose(pose[i].position, pose[i].rotation);
        if (bone.LocalScale() != pose[i].scale) bone.SetLocalScale(pose[i].scale);
    }
}

void Rig::Show(const Clip& clip, float seconds) {
    Pose pose;
    model_->ResetToRest(pose);
    clip.Sample(seconds, pose);
    Owner().WorldMatrix();  // Lets a pending pose land first, or it would replace this one.
    Apply(pose);
}

Rig& BuildModel(Object& parent, const std::shared_ptr<const Model>& model) {
    Object& object = NewObject("Model", parent);
    std::vector<Ref<Object>> bones;
    for (const ModelBone& bone : model->bones) {
        // A parent must stand before its children in the model, since its object is looked up
        // among those made so far.
        bones.emplace_back(NewObject(bone.name, bone.parent ? *bones[*bone.parent] : object));
    }
    Rig& rig = object.Add<Rig>(model, std::move(bones));
    object.Add<Skin>(rig);
    return rig;
}

}  // namespace thornveil
