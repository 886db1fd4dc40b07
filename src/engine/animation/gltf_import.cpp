#include "engine/animation/gltf_import.hpp"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

#include <tiny_gltf.h>
#include <glm/matrix.hpp>

#include "engine/animation/gltf_accessor.hpp"

namespace thornveil {
namespace {

constexpr size_t kMostBones = 256;  // A vertex names its bones in bytes.

void Require(bool condition, const std::string& fault) {
    if (!condition) throw std::runtime_error(fault);
}

Vec3 ToPosition(const Vec4& value) {
    return {-value.x, value.y, value.z};
}

Quat ToRotation(const Vec4& value) {
    return {value.w, value.x, -value.y, -value.z};
}

Vec3 ToScale(const Vec4& value) {
    return value;
}

Mat4 ToMatrix(const Mat4& value) {
    Mat4 flip(1);
    flip[0].x = -1;
    return flip * value * flip;
}

Vec4 Numbers(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

float Number(const tinygltf::Value& extras, const std::string& key, float fallback) {
    if (!extras.Has(key)) return fallback;
    Require(extras.Get(key).IsNumber(), "the extra '" + key + "' is not a number");
    return static_cast<float>(extras.Get(key).GetNumberAsDouble());
}

SpringSettings ToSpring(const tinygltf::Value& spring) {
    const SpringSettings usual;
    return {Number(spring, "stiffness", usual.stiffness), Number(spring, "damping", usual.damping),
            Number(spring, "gravity", usual.gravity), Number(spring, "wind", usual.wind)};
}

std::vector<ClipEvent> ToEvents(const tinygltf::Value& list) {
    std::vector<ClipEvent> events;
    for (int i = 0; i < static_cast<int>(list.ArrayLen()); ++i) {
        const ClipEvent event{Number(list.Get(i), "time", 0), static_cast<int>(Number(list.Get(i), "id", 0))};
        events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
    }
    return events;
}

class Importer {
public:
    explicit Importer(const tinygltf::Model& file) : file_(file) {}

    Model Import() {
        Require(!file_.scenes.empty(), "it has no scene");
        for (int node : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddNode(node, std::nullopt, Mat4(1));
        for (const auto& skin : file_.skins) ReadBindPose(skin);
        for (int node : meshNodes_) {
            const auto& mesh = file_.meshes.at(file_.nodes[node].mesh);
            for (const auto& primitive : mesh.primitives) AddMesh(mesh.name, primitive, node);
        }
        for (const auto& animation : file_.animations) AddClip(animation);
        return std::move(model_);
    }

private:
    size_t BoneOf(int node) const {
        const auto found = boneOfNode_.find(node);
        Require(found != boneOfNode_.end(), "node " + std::to_string(node) + " is used as a bone but is none");
        return found->second;
    }

    void AddNode(int index, std::optional<size_t> parent, const Mat4& parentRest) {
        const auto& node = file_.nodes.at(index);
        if (node.mesh >= 0) meshNodes_.push_back(index);
        if (node.skin >= 0 && node.children.empty()) return;  // Its joints place a skinned mesh, not its node.
        Require(node.matrix.empty(), "node '" + node.name + "' has a matrix in place of a translation and rotation");
        Require(model_.bones.size() < kMostBones, "it has too many bones");

        ModelBone bone{.name = node.name, .parent = parent};
        bone.rest = {ToPosition(Numbers(node.translation, Vec4(0))), ToRotation(Numbers(node.rotation, {0, 0, 0, 1})),
                     ToScale(Numbers(node.scale, Vec4(1)))};
        const Mat4 rest = parentRest * bone.rest.Matrix();
        bone.inverseBind = glm::inverse(rest);
        bone.bladeLength = Number(node.extras, "bladeLength", 0);
        if (node.extras.Has("spring")) bone.spring = ToSpring(node.extras.Get("spring"));

        const size_t own = boneOfNode_[index] = model_.bones.size();
        model_.bones.push_back(std::move(bone));
        for (int child : node.children) AddNode(child, own, rest);
    }

    void ReadBindPose(const tinygltf::Skin& skin) {
        if (skin.inverseBindMatrices < 0) return;
        const auto columns = ReadAccessor(file_, skin.inverseBindMatrices);
        Require(columns.size() >= skin.joints.size() * 4, "a skin has too few bind matrices");
        for (size_t i = 0; i < skin.joints.size(); ++i) {
            const Mat4 matrix(columns[4 * i], columns[4 * i + 1], columns[4 * i + 2], columns[4 * i + 3]);
            model_.bones[BoneOf(skin.joints[i])].inverseBind = ToMatrix(matrix);
        }
    }

    void AddMesh(const std::string& name, const tinygltf::Primitive& primitive, int node) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "mesh '" + name + "' is not made of triangles");
        Mesh& mesh = model_.meshes.emplace_back(Mesh{.name = name});
        const auto attribute = [&](const std::string& key) {
            Require(primitive.attributes.contains(key), "mesh '" + name + "' has no " + key);
            auto values = ReadAccessor(file_, primitive.attributes.at(key));
            if (mesh.vertices.empty()) mesh.vertices.resize(values.size());
            Require(values.size() == mesh.vertices.size(), "mesh '" + name + "' has the wrong amount of " + key);
            return values;
        };

        const auto positions = attribute("POSITION");
        const auto normals = attribute("NORMAL");
        const auto colors =
            primitive.attributes.contains("COLOR_0") ? attribute("COLOR_0") : std::vector(positions.size(), Vec4(1));
        for (size_t i = 0; i < positions.size(); ++i) {
            mesh.vertices[i] = {ToPosition(positions[i]), ToPosition(normals[i]), colors[i]};
        }
        if (const int skin = file_.nodes[node].skin; skin >= 0) {
            BindToSkin(mesh, file_.skins.at(skin), attribute("JOINTS_0"), attribute("WEIGHTS_0"));
        } else {
            BindToBone(mesh, BoneOf(node));
        }
        ReadIndices(mesh, primitive.indices);
        if (primitive.material < 0) return;
        const Vec4 base = Numbers(file_.materials.at(primitive.material).pbrMetallicRoughness.baseColorFactor, Vec4(1));
        mesh.color = {base.x, base.y, base.z, base.w};
    }

    void BindToSkin(Mesh& mesh, const tinygltf::Skin& skin, const std::vector<Vec4>& joints,
                    const std::vector<Vec4>& weights) const {
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            mesh.vertices[i].weights = weights[i];
            for (int j = 0; j < 4; ++j) {
                const int node = skin.joints.at(static_cast<size_t>(joints[i][j]));
                mesh.vertices[i].joints[j] = static_cast<std::uint8_t>(BoneOf(node));
            }
        }
    }

    void BindToBone(Mesh& mesh, size_t bone) const {
        const Mat4 bind = glm::inverse(model_.bones[bone].inverseBind);
        for (MeshVertex& vertex : mesh.vertices) {
            vertex.position = bind * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(Vec3(bind * Vec4(vertex.normal, 0)));
            vertex.joints.fill(static_cast<std::uint8_t>(bone));
        }
    }

    void ReadIndices(Mesh& mesh, int accessor) const {
        if (accessor < 0) {
            mesh.indices.resize(mesh.vertices.size());
            std::iota(mesh.indices.begin(), mesh.indices.end(), 0u);
            return;
        }
        const auto count = static_cast<float>(mesh.vertices.size());
        const std::vector<Vec4> indices = ReadAccessor(file_, accessor);
        mesh.indices.reserve(indices.size());
        for (const Vec4& index : indices) {
            if (index.x < 0 || index.x >= count) throw std::runtime_error("mesh '" + mesh.name + "' has a bad index");
            mesh.indices.push_back(static_cast<std::uint32_t>(index.x));
        }
    }

    void AddClip(const tinygltf::Animation& animation) {
        Clip& clip = model_.clips.emplace_back(Clip{.name = animation.name});
        const auto& extras = animation.extras;
        clip.loop = extras.Has("loop") && extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>();
        if (extras.Has("events")) clip.events = ToEvents(extras.Get("events"));

        std::map<int, size_t> setOfTimes;  // By the accessor of the times.
        for (const auto& channel : animation.channels) {
            const auto& sampler = animation.samplers.at(channel.sampler);
            const size_t bone = BoneOf(channel.target_node);
            const auto [found, isNew] = setOfTimes.try_emplace(sampler.input, clip.tracks.size());
            if (isNew) AddTrackSet(clip, sampler.input);
            TrackSet& set = clip.tracks[found->second];
            if (channel.target_path == "translation") AddTrack(clip, set, set.positions, bone, sampler, ToPosition);
            if (channel.target_path == "rotation") AddTrack(clip, set, set.rotations, bone, sampler, ToRotation);
            if (channel.target_path == "scale") AddTrack(clip, set, set.scales, bone, sampler, ToScale);
        }
        if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
    }

    void AddTrackSet(Clip& clip, int timesAccessor) const {
        // Sized at once: the keys of every fighter's clips stay for the whole run.
        const std::vector<Vec4> times = ReadAccessor(file_, timesAccessor);
        std::vector<float>& seconds = clip.tracks.emplace_back().times;
        seconds.reserve(times.size());
        for (const Vec4& time : times) seconds.push_back(time.x);
        Require(!seconds.empty() && std::ranges::is_sorted(seconds),
                "clip '" + clip.name + "' needs keys in time order");
        clip.length = std::max(clip.length, seconds.back());
    }

    template <typename Value>
    void AddTrack(const Clip& clip, const TrackSet& set, std::vector<Track<Value>>& tracks, size_t bone,
                  const tinygltf::AnimationSampler& sampler, Value (*convert)(const Vec4&)) const {
        Track<Value>& track = tracks.emplace_back(Track<Value>{.bone = bone});
        const std::vector<Vec4> values = ReadAccessor(file_, sampler.output);
        track.values.reserve(values.size());
        for (const Vec4& value : values) track.values.push_back(convert(value));
        Require(set.times.size() == track.values.size(), "clip '" + clip.name + "' needs one value for each key");
    }

    const tinygltf::Model& file_;
    Model model_;
    std::map<int, size_t> boneOfNode_;
    std::vector<int> meshNodes_;
};

}  // namespace

Model ImportGltf(std::string_view bytes) {
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const bool read = tinygltf::TinyGLTF().LoadBinaryFromMemory(&file, &error, &warning,
                                                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                                                static_cast<unsigned>(bytes.size()));
    Require(read, error);
    return Importer(file).Import();
}

}  // namespace thornveil
