#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.hpp"
#include "engine/animation/pose.hpp"
#include "engine/core/math.hpp"

namespace thornveil {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec4 color{1};
    std::array<std::uint8_t, 4> joints{};  ///< Indices into `Model::bones`.
    Vec4 weights{1, 0, 0, 0};
};

/// Triangles in the bind pose, counter-clockwise on screen when they face the camera and the model is not mirrored.
/// Every mesh is skinned: one that hangs on a bone in the file is bound wholly to that bone.
struct Mesh {
    std::string name;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Color color{1, 1, 1, 1};  ///< The material's base colour, which multiplies the vertices' own.
};

/// How a chain of cloth or hair trails behind its owner.
struct SpringSettings {
    float stiffness = 20;  ///< Pull toward the modelled shape, in 1/s².
    float damping = 6;     ///< Air drag, in 1/s.
    float gravity = 0.6f;  ///< Share of full gravity.
    float wind = 0.5f;     ///< Share of the full breeze.
};

struct ModelBone {
    std::string name;
    std::optional<size_t> parent;
    BonePose rest;
    Mat4 inverseBind{1};
    std::optional<SpringSettings> spring;  ///< Set on the first bone of a chain, which runs down first children.
    float bladeLength = 0;                 ///< Of a weapon bone: the blade lies along y, centred on the bone.
};

/// A skeleton with its meshes and clips, as read from a binary glTF file. Shared by everything that shows it.
struct Model {
    std::vector<ModelBone> bones;  ///< Parents come before their children.
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;

    /// Reads the resource `path` + ".glb", turning its right-handed space into ours. Throws AssetError.
    static Model Load(const std::string& path);
    /// The baked file of the resource `path`.
    static std::string FileOf(const std::string& path);
    /// As `Load`, from the file at `file`. It touches nothing of the run, so it may read on another thread.
    static Model Read(const std::string& file);

    const Clip* FindClip(std::string_view name) const;
    std::optional<size_t> FindBone(std::string_view name) const;
    void ResetToRest(Pose& pose) const;
};

}  // namespace thornveil
