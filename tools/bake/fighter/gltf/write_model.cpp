/*
 * Turns a baked fighter into one binary glTF file, mirroring x wherever data has a direction.
 * WriteModel drives the order: the skeleton first, so that bones and nodes share their indices,
 * then the meshes, the scene and the clips. All of them add to one GlbFile, and refer to each
 * other by the indices that it returns.
 */
#include "gltf/write_model.hpp"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "gltf/glb_file.hpp"

#include <glm/gtc/quaternion.hpp>

namespace thornveil::bake {
namespace {

using nlohmann::json;
using Number = GlbFile::Number;
using Use = GlbFile::Use;

Vec3 Mirrored(const Vec3& vector) {
    return {-vector.x, vector.y, vector.z};
}

/// In glTF's order: x, y, z, w.
Vec4 Mirrored(const Quat& rotation) {
    // Mirroring x keeps the x part of a rotation's axis and flips the other two. A quarter turn
    // about y that takes z to x becomes one about -y, which takes z to -x.
    return {rotation.x, -rotation.y, -rotation.z, rotation.w};
}

template <typename Value>
auto Mirrored(const std::vector<Value>& values) {
    // The element's own overload picks the type: a Vec3 stays a Vec3, a Quat becomes a Vec4 in
    // glTF's order.
    std::vector<decltype(Mirrored(Value{}))> mirrored;
    mirrored.reserve(values.size());
    for (const Value& value : values) mirrored.push_back(Mirrored(value));
    return mirrored;
}

template <glm::length_t kSize>
std::vector<float> Numbers(const glm::vec<kSize, float>& vector) {
    std::vector<float> numbers(kSize);
    for (glm::length_t i = 0; i < kSize; ++i) numbers[i] = vector[i];
    return numbers;
}

// The skeleton holds its bones in the space of the whole model, but a node is relative to its
// parent. Under an unturned parent at height 1.0, a bone at height 1.2 gets a translation of 0.2.
json BoneNode(const Skeleton& skeleton, int index) {
    const Bone& bone = skeleton[index];
    const Bone parent = bone.parent < 0 ? Bone{} : skeleton[bone.parent];
    const Quat intoParent = glm::conjugate(parent.rotation);
    json node = {{"name", bone.name},
                 {"translation", Numbers(Mirrored(intoParent * (bone.position - parent.position)))},
                 {"rotation", Numbers(Mirrored(glm::normalize(intoParent * bone.rotation)))}};
    // Only later bones are searched, so a parent must come before its children in the skeleton. A
    // bone without any gets no "children" at all, since glTF forbids an empty list.
    for (int child = index + 1; child < std::ssize(skeleton.Bones()); ++child) {
        if (skeleton[child].parent == index) node["children"].push_back(child);
    }
    if (index == kWeapon) node["extras"]["bladeLength"] = skeleton.Sizes().bladeLength;
    if (const auto& spring = bone.spring) {
        node["extras"]["spring"] = {{"stiffness", spring->stiffness},
                                    {"damping", spring->damping},
                                    {"gravity", spring->gravity},
                                    {"wind", spring->wind}};
    }
    return node;
}

/// The bones become the first nodes, so a bone's index is also its node's and its joint's.
void AddSkeleton(GlbFile& glb, const Skeleton& skeleton) {
    const Mat4 mirror = glm::scale(Mat4{1.0f}, Mirrored(Vec3{1.0f}));
    std::vector<int> joints;
    std::vector<Mat4> inverseBinds;
    for (const Bone& bone : skeleton.Bones()) {
        // The size is read before the joint is appended, so it is the index of this very bone.
        joints.push_back(glb.Add("nodes", BoneNode(skeleton, static_cast<int>(joints.size()))));
        // Undoes the bone's rest pose: the joint moves to the origin first, then the rotation is
        // taken back.
        const Mat4 intoBone = glm::translate(glm::mat4_cast(glm::conjugate(bone.rotation)), -bone.position);
        // The mirror is its own inverse. The right one leads back to the game's space, the left
        // one into glTF's again.
        inverseBinds.push_back(mirror * intoBone * mirror);
    }
    glb.Add("skins",
            {{"joints", joints}, {"skeleton", kArmature}, {"inverseBindMatrices", glb.Store(inverseBinds, "MAT4")}});
}

/// glTF wants each joint once, weights that add up to one, and unused places zeroed.
void TidyInfluences(std::array<std::uint8_t, 4>& joints, Vec4& weights) {
    // Joints {5, 7, 5, 0} with weights {0.5, 0.25, 0.25, 0} become weights {0.75, 0.25, 0, 0}; the
    // loop after this one then turns the joints into {5, 7, 0, 0}.
    for (int place = 0; place < 4; ++place) {
        const auto first = static_cast<int>(std::ranges::find(joints, joints[place]) - joints.begin());
        if (first != place) weights[first] += std::exchange(weights[place], 0.0f);
    }
    // Comes after the merging, which leaves new zero weights behind.
    for (int place = 0; place < 4; ++place) {
        if (weights[place] == 0.0f) joints[place] = 0;
    }
    weights /= weights.x + weights.y + weights.z + weights.w;
}

// Takes positions that are mirrored already, so the bounds fit the stored data. There must be at
// least one.
int StorePositions(GlbFile& glb, const std::vector<Vec3>& positions) {
    Vec3 lowest = positions.front();
    Vec3 highest = lowest;
    for (const Vec3& position : positions) {
        lowest = glm::min(lowest, position);
        highest = glm::max(highest, position);
    }
    const int accessor = glb.Store(positions, "VEC3", Number::Float, Use::Vertices);
    glb.SetBounds(accessor, Numbers(lowest), Numbers(highest));
    return accessor;
}

/// Returns the index of the mesh's node.
int AddMesh(GlbFile& glb, Mesh mesh) {
    for (std::size_t i = 0; i < mesh.joints.size(); ++i) TidyInfluences(mesh.joints[i], mesh.weights[i]);
    // Mirroring turns every triangle inside out. Swapping two corners, (0, 1, 2) to (0, 2, 1),
    // makes it face outward again.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);

    // Colours, joints and weights have no direction, so they are stored as they are.
    const json attributes = {{"POSITION", StorePositions(glb, Mirrored(mesh.positions))},
                             {"NORMAL", glb.Store(Mirrored(mesh.normals), "VEC3", Number::Float, Use::Vertices)},
                             {"COLOR_0", glb.Store(mesh.colours, "VEC4", Number::Float, Use::Vertices)},
                             {"JOINTS_0", glb.Store(mesh.joints, "VEC4", Number::Byte, Use::Vertices)},
                             {"WEIGHTS_0", glb.Store(mesh.weights, "VEC4", Number::Float, Use::Vertices)}};
    const json primitive = {{"attributes", attributes},
                            {"indices", glb.Store(mesh.indices, "SCALAR", Number::Unsigned, Use::Indices)}};
    const int index = glb.Add("meshes", {{"name", mesh.name}, {"primitives", json::array({primitive})}});
    return glb.Add("nodes", {{"name", mesh.name}, {"mesh", index}, {"skin", 0}});
}

void AddClip(GlbFile& glb, const BakedClip& clip) {
    // The events start as an array, so a clip without any is written with an empty list and not
    // with null.
    json animation = {{"name", clip.name}, {"extras", {{"loop", clip.loops}, {"events", json::array()}}}};
    for (const TimedEvent& event : clip.events) {
        animation["extras"]["events"].push_back({{"time", event.time}, {"id", event.id}});
    }
    const int times = glb.Store(clip.times, "SCALAR");
    // The samples are in order of time, so the first and the last are the bounds.
    glb.SetBounds(times, {clip.times.front()}, {clip.times.back()});

    const auto addChannel = [&](int bone, const char* path, int values) {
        // Before the first channel the list is still null, whose size is 0, so this is the new
        // sampler's index in every case.
        const std::size_t sampler = animation["samplers"].size();
        animation["samplers"].push_back({{"input", times}, {"output", values}});
        animation["channels"].push_back({{"sampler", sampler}, {"target", {{"node", bone}, {"path", path}}}});
    };
    // Only the hips move; the other bones keep the translation of their node and just turn.
    addChannel(kHips, "translation", glb.Store(Mirrored(clip.hips), "VEC3"));
    for (int bone = 0; bone < kHumanoidBoneCount; ++bone) {
        // BakeClip leaves some tracks empty, such as the weapon's. Those bones keep their node's
        // rotation, and no accessor without elements is made.
        if (!clip.rotations[bone].empty())
            addChannel(bone, "rotation", glb.Store(Mirrored(clip.rotations[bone]), "VEC4"));
    }
    glb.Add("animations", std::move(animation));
}

}  // namespace

void WriteModel(const Body& body, const std::vector<BakedClip>& clips, const std::filesystem::path& file) {
    GlbFile glb;
    // Must come before anything else that adds nodes, or the joints and the clips' targets would
    // point at the wrong ones.
    AddSkeleton(glb, body.skeleton);
    std::vector<int> roots{kArmature};
    for (const Mesh& mesh : body.meshes) roots.push_back(AddMesh(glb, mesh));
    glb.Add("scenes", {{"nodes", roots}});
    for (const BakedClip& clip : clips) AddClip(glb, clip);
    glb.Write(file);
}

}  // namespace thornveil::bake
