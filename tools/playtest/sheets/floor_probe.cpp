/*
 * Finds how deep a model's solid parts sink below the floor, the plane y = 0. The constructor
 * gathers the vertices that count, Measure skins them for the present pose, and Deepest repeats
 * that over a clip and keeps the worst. Vertices refer to bones by index, so the rig has to be
 * built from the same model.
 */
#include "playtest/sheets/floor_probe.hpp"

#include <cmath>

#include "engine/animation/spring_chain.hpp"

namespace thornveil::playtest {
namespace {

constexpr float kPosesPerSecond = 600;  // Five times as often as the bake solves poses: play blends between them.
constexpr float kClothWeight = 0.01f;   // A point hung this much on a spring is cloth.

}  // namespace

FloorProbe::FloorProbe(const Model& model) {
    const std::vector<bool> springs = SpringBones(model);
    for (const ModelBone& bone : model.bones) boneNames_.push_back(bone.name);
    for (const Mesh& mesh : model.meshes) {
        for (const MeshVertex& vertex : mesh.vertices) {
            bool cloth = false;
            // One such weight out of the four is enough to leave the vertex out.
            for (int j = 0; j < 4; ++j) cloth |= vertex.weights[j] > kClothWeight && springs[vertex.joints[j]];
            if (!cloth) points_.push_back({vertex.position, vertex.joints, vertex.weights});
        }
    }
}

FloorProbe::Depth FloorProbe::Measure(const Rig& rig) const {
    const Model& model = *rig.GetModel();
    std::vector<Mat4> skinning;
    skinning.reserve(model.bones.size());
    for (size_t i = 0; i < model.bones.size(); ++i) {
        skinning.push_back(rig.Bones()[i]->WorldMatrix() * model.bones[i].inverseBind);
    }

    Depth deepest;
    for (const Point& point : points_) {
        float height = 0;
        // A vertex with weight 0.75 on a bone that puts it at -0.2 and 0.25 on one that puts it at
        // 0.1 ends up at -0.125, so 0.125 deep.
        for (int j = 0; j < 4; ++j) {
            if (point.weights[j] > 0)
                height += point.weights[j] * (skinning[point.joints[j]] * Vec4(point.position, 1)).y;
        }
        // The depth starts from 0, so a pose wholly above the floor gives 0 and no bone name.
        if (-height > deepest.units) {
            const int heaviest = static_cast<int>(std::ranges::max_element(&point.weights[0], &point.weights[0] + 4) -
                                                  &point.weights[0]);
            deepest = {-height, boneNames_[point.joints[heaviest]]};
        }
    }
    return deepest;
}

FloorProbe::Depth FloorProbe::Deepest(Rig& rig, const Clip& clip) const {
    // Rounded up, so that poses are at most 1/600 s apart; both ends of the clip are posed.
    const int count = std::max(1, static_cast<int>(std::ceil(clip.length * kPosesPerSecond)));
    Depth deepest;
    for (int i = 0; i <= count; ++i) {
        rig.Show(clip, clip.length * static_cast<float>(i) / static_cast<float>(count));
        const Depth depth = Measure(rig);
        if (depth.units > deepest.units) deepest = depth;
    }
    return deepest;
}

}  // namespace thornveil::playtest
