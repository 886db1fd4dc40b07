#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "skeleton.hpp"

namespace thornveil::bake {

/// Skinned triangles in the model's space, around the skeleton at rest. The per-vertex lists have equal lengths.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colours;
    std::vector<std::array<std::uint8_t, 4>> joints;  ///< Indices into the skeleton's bones.
    std::vector<Vec4> weights;
    /// Three to a triangle (a, b, c), with cross(b - a, c - a) pointing out of the surface.
    std::vector<std::uint32_t> indices;
};

/// What a fighter looks like.
struct Body {
    Skeleton skeleton;
    std::vector<Mesh> meshes;
};

/// Builds the body that a fighter's folder describes. Throws an error that names the file and the entry at fault.
Body BuildBody(const std::filesystem::path& folder);

}  // namespace thornveil::bake
