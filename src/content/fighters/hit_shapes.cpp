#include "content/fighters/hit_shapes.hpp"

#include <algorithm>

#include "engine/physics/hit_shape.hpp"

namespace thornveil {

namespace {

/// A part from the joint of one bone to that of the next; one with no next runs from its joint into its own flesh.
struct Part {
    const char* bone;
    const char* next;
};

constexpr Part kParts[] = {
    {"Hips", "Spine"},
    {"Spine", "Chest"},
    {"Chest", "Neck"},
    {"Neck", "Head"},
    {"Head", nullptr},
    {"LeftUpperArm", "LeftLowerArm"},
    {"LeftLowerArm", "LeftHand"},
    {"LeftHand", nullptr},
    {"RightUpperArm", "RightLowerArm"},
    {"RightLowerArm", "RightHand"},
    {"RightHand", nullptr},
    {"LeftUpperLeg", "LeftLowerLeg"},
    {"LeftLowerLeg", "LeftFoot"},
    {"LeftFoot", "LeftToes"},
    {"RightUpperLeg", "RightLowerLeg"},
    {"RightLowerLeg", "RightFoot"},
    {"RightFoot", "RightToes"},
};

/// Of a part's surface, the share that its capsule holds: the rest is a fold, a brim or a buckle that stands out.
constexpr float kHeld = 0.85f;

Vec3 Joint(const ModelBone& bone) {
    return Vec3(glm::inverse(bone.inverseBind)[3]);
}

/// As seen from the side: the model's x runs toward the camera.
Vec2 Seen(Vec3 point) {
    return {point.z, point.y};
}

float SeenDistance(Vec3 point, Vec3 from, Vec3 to) {
    const Vec2 p = Seen(point), a = Seen(from), along = Seen(to) - a;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? std::clamp(glm::dot(p - a, along) / length, 0.0f, 1.0f) : 0;
    return glm::distance(p, a + along * share);
}

/// The points of the meshes that move mostly with `bone`, at rest.
std::vector<Vec3> Flesh(const Model& model, size_t bone) {
    std::vector<Vec3> points;
    for (const Mesh& mesh : model.meshes) {
        for (const MeshVertex& vertex : mesh.vertices) {
            int heaviest = 0;
            for (int slot = 1; slot < 4; ++slot) {
                if (vertex.weights[slot] > vertex.weights[heaviest]) heaviest = slot;
            }
            if (vertex.joints.at(static_cast<size_t>(heaviest)) == bone) points.push_back(vertex.position);
        }
    }
    return points;
}

Vec3 Middle(const std::vector<Vec3>& points) {
    Vec3 sum(0);
    for (const Vec3 point : points) sum += point;
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

/// How far from the line from `from` to `to` the part's surface stands, as seen, leaving out its farthest points.
float Thickness(std::vector<Vec3> flesh, Vec3 from, Vec3 to) {
    std::vector<float> distances;
    distances.reserve(flesh.size());
    for (const Vec3 point : flesh) distances.push_back(SeenDistance(point, from, to));
    const auto held = distances.begin() + static_cast<std::ptrdiff_t>(kHeld * static_cast<float>(distances.size() - 1));
    std::ranges::nth_element(distances, held);
    return *held;
}

}  // namespace

void AddHitShapes(Object& root, const Rig& rig) {
    const Model& model = *rig.GetModel();
    const Mat4& world = rig.Owner().WorldMatrix();
    const float scale = std::max({glm::length(world[0]), glm::length(world[1]), glm::length(world[2])});
    std::vector<HitShape::Span> spans;
    for (const Part& part : kParts) {
        const auto bone = model.FindBone(part.bone);
        if (!bone) continue;
        const auto next = part.next ? model.FindBone(part.next) : std::nullopt;
        const std::vector<Vec3> flesh = Flesh(model, *bone);
        Object* const start = rig.Bone(part.bone);
        if (flesh.empty() || !start) continue;

        const ModelBone& joint = model.bones[*bone];
        const Vec3 from = Joint(joint);
        const Vec3 to = next ? Joint(model.bones[*next]) : Middle(flesh);
        Object* end = next ? rig.Bone(part.next) : nullptr;
        if (!end) {
            end = &NewObject(std::string(part.bone) + "Reach", *start);
            end->SetLocalPosition(Vec3(joint.inverseBind * Vec4(to, 1)));
        }
        spans.push_back({RefTo(*start), RefTo(*end), Thickness(flesh, from, to) * scale});
    }
    root.Add<HitShape>(std::move(spans));
}

}  // namespace thornveil
