/*
 * Builds a Model from a binary glTF file, mirroring x on the way. ImportGltf parses the bytes and
 * hands them to an Importer, whose steps must keep their order: the walk over the nodes makes the
 * bones and the map from node to bone, the skins then replace bind poses, and the meshes and clips
 * look their bones up. Keys that are plain floats stay in the mapped file, where a clip's tracks
 * point at them; other keys are converted and held. What the importer cannot use ends in an
 * exception.
 */
#include "engine/animation/gltf_import.hpp"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <tuple>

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

// Mirroring x keeps the sense of a turn about x and reverses those about y and z: 90 degrees about
// y become -90. The constructor takes w first.
Quat ToRotation(const Vec4& value) {
    return {value.w, value.x, -value.y, -value.z};
}

Vec3 ToScale(const Vec4& value) {
    return value;
}

// Keys that lie in the file are turned into our space as they are read, float by float. A rotation's are x, y, z and w
// there, the order that a `Quat` keeps them in.
static_assert(sizeof(Quat) == 4 * sizeof(float));
// These must agree with ToPosition, ToRotation and ToScale: ReadKeys uses the signs for keys left
// in the file and the function for keys it converts, and both have to give the same value.
constexpr Keys<float>::Signs kTimeSigns{1};
constexpr Keys<Vec3>::Signs kPositionSigns{-1, 1, 1}, kScaleSigns{1, 1, 1};
constexpr Keys<Quat>::Signs kRotationSigns{1, -1, -1, 1};

/// Floats in a key of a channel's values; 0 for a path that is not read.
int WidthOf(const std::string& path) {
    if (path == "rotation") return 4;
    return path == "translation" || path == "scale" ? 3 : 0;
}

// The right-hand flip takes a point back to the file's space and the left-hand one mirrors the
// result, so a move by (2, 0, 0) becomes one by (-2, 0, 0).
Mat4 ToMatrix(const Mat4& value) {
    Mat4 flip(1);
    flip[0].x = -1;
    return flip * value * flip;
}

// Entries that are absent keep the fallback's, so an empty list returns it whole.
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

// Sorted by time as they are inserted, with equal times in the file's order. AddClip relies on the
// last event being the latest.
std::vector<ClipEvent> ToEvents(const tinygltf::Value& list) {
    std::vector<ClipEvent> events;
    for (int i = 0; i < static_cast<int>(list.ArrayLen()); ++i) {
        const ClipEvent event{Number(list.Get(i), "time", 0), static_cast<int>(Number(list.Get(i), "id", 0))};
        events.insert(std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time), event);
    }
    return events;
}

// Serves a single import: Import moves the model out at its end. It refers to the parsed file
// without owning it, so that file must outlive it.
class Importer {
public:
    Importer(const tinygltf::Model& file, const std::shared_ptr<const MappedFile>& bytes)
        : file_(file), bytes_(bytes), chunk_(BinaryChunk(bytes->Bytes())) {}

    Model Import() {
        Require(!file_.scenes.empty(), "it has no scene");
        // The default scene is -1 when the file names none, and the first scene is taken then.
        for (int node : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) AddNode(node, std::nullopt, Mat4(1));
        // Needs the bones of the walk above, and must come before the meshes, since BindToBone
        // reads the bind poses.
        for (const auto& skin : file_.skins) ReadBindPose(skin);
        for (int node : meshNodes_) {
            const auto& mesh = file_.meshes.at(file_.nodes[node].mesh);
            for (const auto& primitive : mesh.primitives) AddMesh(mesh.name, primitive, node);
        }
        for (const auto& animation : file_.animations) AddClip(animation);
        return std::move(model_);
    }

private:
    // Fails for a node that the scene does not reach, and for a childless skinned one, which
    // AddNode makes no bone for.
    size_t BoneOf(int node) const {
        const auto found = boneOfNode_.find(node);
        Require(found != boneOfNode_.end(), "node " + std::to_string(node) + " is used as a bone but is none");
        return found->second;
    }

    // Adds a node and then its children, so that parents come first in the list. `parentRest` is
    // the parent's rest pose in model space, built up on the way down.
    void AddNode(int index, std::optional<size_t> parent, const Mat4& parentRest) {
        const auto& node = file_.nodes.at(index);
        // Noted before the return below, so that a skinned mesh is still imported though its node
        // becomes no bone.
        if (node.mesh >= 0) meshNodes_.push_back(index);
        if (node.skin >= 0 && node.children.empty()) return;  // Its joints place a skinned mesh, not its node.
        Require(node.matrix.empty(), "node '" + node.name + "' has a matrix in place of a translation and rotation");
        // Tested before the bone is added, so the highest index is 255 and fits a vertex's byte.
        Require(model_.bones.size() < kMostBones, "it has too many bones");

        ModelBone bone{.name = node.name, .parent = parent};
        bone.rest = {ToPosition(Numbers(node.translation, Vec4(0))), ToRotation(Numbers(node.rotation, {0, 0, 0, 1})),
                     ToScale(Numbers(node.scale, Vec4(1)))};
        const Mat4 rest = parentRest * bone.rest.Matrix();
        // Stands unless a skin brings its own matrix, which ReadBindPose then puts in its place.
        bone.inverseBind = glm::inverse(rest);
        bone.bladeLength = Number(node.extras, "bladeLength", 0);
        if (node.extras.Has("spring")) bone.spring = ToSpring(node.extras.Get("spring"));

        const size_t own = boneOfNode_[index] = model_.bones.size();
        model_.bones.push_back(std::move(bone));
        for (int child : node.children) AddNode(child, own, rest);
    }

    // ReadAccessor gives a matrix as four columns, so that of joint 2 starts at entry 8. If two
    // skins name the same bone, the later one's matrix stays.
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
        // The first attribute read sets the number of vertices, and the later ones must match it.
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
            // Leaves the weights at their default of (1, 0, 0, 0), which BindToBone counts on.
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

    // A joint number in the file indexes the skin's own list, which names a node, which leads to a
    // bone. Slots of zero weight are looked up too, so they must also name a joint of the skin.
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
        // The vertices are in the bone's own space, and skinning starts from the bind pose in
        // model space. Undoing the inverse bind matrix carries them there; a normal goes in with w
        // = 0 so that only its direction changes.
        const Mat4 bind = glm::inverse(model_.bones[bone].inverseBind);
        for (MeshVertex& vertex : mesh.vertices) {
            vertex.position = bind * Vec4(vertex.position, 1);
            vertex.normal = glm::normalize(Vec3(bind * Vec4(vertex.normal, 0)));
            vertex.joints.fill(static_cast<std::uint8_t>(bone));
        }
    }

    void ReadIndices(Mesh& mesh, int accessor) const {
        // Without indices, the vertices are used in order, three to a triangle.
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
        // Comes before any track is added: ReadKeys needs the mapped part and where it starts.
        MapKeys(clip, animation);

        // Channels with the same times share one set: inputs 5, 5 and 9 make two sets.
        std::map<int, size_t> setOfTimes;  // By the accessor of the times.
        for (const auto& channel : animation.channels) {
            const auto& sampler = animation.samplers.at(channel.sampler);
            const size_t bone = BoneOf(channel.target_node);
            const auto [found, isNew] = setOfTimes.try_emplace(sampler.input, clip.tracks.size());
            if (isNew) AddTrackSet(clip, sampler.input);
            // Looked up only after AddTrackSet, which may move the sets as the list grows.
            TrackSet& set = clip.tracks[found->second];
            if (channel.target_path == "translation")
                AddTrack(clip, set, set.positions, bone, sampler, kPositionSigns, ToPosition);
            if (channel.target_path == "rotation")
                AddTrack(clip, set, set.rotations, bone, sampler, kRotationSigns, ToRotation);
            if (channel.target_path == "scale") AddTrack(clip, set, set.scales, bone, sampler, kScaleSigns, ToScale);
        }
        // An event after the last key lengthens the clip: keys up to 1.2 s and an event at 1.5 s
        // give 1.5 s.
        if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
    }

    /// Maps the part of the file that holds the clip's plain keys on its own, so that playing it brings in none of
    /// another clip's.
    void MapKeys(Clip& clip, const tinygltf::Animation& animation) {
        // Grows to cover the lowest to the highest plain key, with whatever lies between. Ten keys
        // of 3 floats at byte 400 push `end` to 520.
        size_t first = std::numeric_limits<size_t>::max();
        size_t end = 0;
        const auto span = [&](int accessor, int width) {
            if (const std::optional<size_t> at = PlainKeysAt(accessor, width)) {
                first = std::min(first, *at);
                end = std::max(end, *at + file_.accessors[accessor].count * width * sizeof(float));
            }
        };
        for (const auto& channel : animation.channels) {
            const auto& sampler = animation.samplers.at(channel.sampler);
            span(sampler.input, 1);
            span(sampler.output, WidthOf(channel.target_path));
        }
        // No plain keys, so no file is set. ReadKeys never misses it, as it asks PlainKeysAt the
        // same question about the same accessors.
        if (end == 0) return;
        clip.file = bytes_->Part(first, end - first);
        Require(clip.file != nullptr, "clip '" + clip.name + "' has keys beyond the end");
        keysAt_ = first;
    }

    /// Plain floats in the binary chunk are read where they lie in the file, so that those of a clip that never plays
    /// are never brought in; any others are read now and held.
    template <typename Value>
    Keys<Value> ReadKeys(const Clip& clip, int accessor, const typename Keys<Value>::Signs& signs,
                         Value (*convert)(const Vec4&)) const {
        constexpr auto kWidth = static_cast<int>(std::tuple_size_v<typename Keys<Value>::Signs>);
        if (const std::optional<size_t> at = PlainKeysAt(accessor, kWidth)) {
            // From an offset in the file to one in the clip's part: keys at 5000 in a part that
            // starts at 4600 lie 400 bytes in. `keysAt_` belongs to the clip mapped last, so a
            // clip's keys must be read before the next is mapped.
            const char* first = clip.file->Bytes().data() + (*at - keysAt_);
            const auto count = static_cast<std::uint32_t>(file_.accessors[accessor].count);
            return Keys<Value>(first, count, kWidth * sizeof(float), signs);
        }
        std::vector<Value> held;
        const std::vector<Vec4> values = ReadAccessor(file_, accessor);
        held.reserve(values.size());
        for (const Vec4& value : values) held.push_back(convert(value));
        return Keys<Value>(std::move(held));
    }

    /// Where an accessor of plain floats lies in the file itself, rather than in the parser's copy of its binary chunk.
    std::optional<size_t> PlainKeysAt(int accessor, int width) const {
        if (chunk_.empty() || width == 0) return std::nullopt;
        const std::optional<size_t> at = PlainFloatsAt(file_, accessor, width);
        if (!at || file_.accessors[accessor].count > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        // The chunk may be longer than the buffer, but not shorter, or an offset checked against
        // the buffer could lie past the chunk.
        Require(file_.buffers[0].data.size() <= chunk_.size(), "its buffer outgrows its binary chunk");
        const size_t inFile = static_cast<size_t>(chunk_.data() - bytes_->Bytes().data()) + *at;
        // PlainFloatsAt checks the alignment within the buffer; this one also counts where the
        // chunk starts in the file.
        Require(inFile % alignof(float) == 0, "accessor " + std::to_string(accessor) + " is not aligned in the file");
        return inFile;
    }

    void AddTrackSet(Clip& clip, int timesAccessor) const {
        clip.tracks.emplace_back().times =
            ReadKeys<float>(clip, timesAccessor, kTimeSigns, [](const Vec4& time) { return time.x; });
        // Checked in the parser's copy: a read of the file would bring in the clip's keys before it plays.
        const std::vector<Vec4> times = ReadAccessor(file_, timesAccessor);
        // Equal neighbouring times pass. The order also makes the last time the latest, which the
        // length below takes.
        Require(!times.empty() && std::ranges::is_sorted(times, {}, [](const Vec4& time) { return time.x; }),
                "clip '" + clip.name + "' needs keys in time order");
        clip.length = std::max(clip.length, times.back().x);
    }

    template <typename Value>
    void AddTrack(const Clip& clip, const TrackSet& set, std::vector<Track<Value>>& tracks, size_t bone,
                  const tinygltf::AnimationSampler& sampler, const typename Keys<Value>::Signs& signs,
                  Value (*convert)(const Vec4&)) const {
        Track<Value>& track = tracks.emplace_back(Track<Value>{.bone = bone});
        track.values = ReadKeys(clip, sampler.output, signs, convert);
        // A cubic spline sampler stores three values for each key, so it is refused here.
        Require(set.times.size() == track.values.size(), "clip '" + clip.name + "' needs one value for each key");
    }

    const tinygltf::Model& file_;
    std::shared_ptr<const MappedFile> bytes_;
    std::string_view chunk_;  ///< Of `bytes_`: where the first buffer lies.
    size_t keysAt_ = 0;       ///< Where the part of the file that the clip being read keeps starts.
    Model model_;
    std::map<int, size_t> boneOfNode_;
    std::vector<int> meshNodes_;
};

}  // namespace

Model ImportGltf(const std::shared_ptr<const MappedFile>& file) {
    const std::string_view bytes = file->Bytes();
    tinygltf::Model parsed;
    std::string error;
    std::string warning;
    const bool read = tinygltf::TinyGLTF().LoadBinaryFromMemory(&parsed, &error, &warning,
                                                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                                                static_cast<unsigned>(bytes.size()));
    Require(read, error);
    // `parsed` ends with this call. The model can outlive it because its keys are either held or
    // in the mapped file, not in the parser's buffers.
    return Importer(parsed, file).Import();
}

}  // namespace thornveil
