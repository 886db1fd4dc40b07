#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/model.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

/// Ties the bones of a model to the objects that stand for them. It sits on the model's own object.
class Rig : public Component {
public:
    Rig(std::shared_ptr<const Model> model, std::vector<Ref<Object>> bones);

    const std::shared_ptr<const Model>& GetModel() const { return model_; }
    /// In the model's order.
    const std::vector<Ref<Object>>& Bones() const { return bones_; }
    /// Null when the model has no such bone.
    Object* Bone(std::string_view name) const;

    void Apply(const Pose& pose);
    /// Strikes the pose of one moment of a clip. An Animator would overwrite it when it next moves.
    void Show(const Clip& clip, float seconds);

private:
    std::shared_ptr<const Model> model_;
    std::vector<Ref<Object>> bones_;
};

/// Makes an object "Model" under `parent`, with a Rig, a Skin, and the bones below it in their rest pose.
Rig& BuildModel(Object& parent, const std::shared_ptr<const Model>& model);

}  // namespace thornveil
