#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace tinygltf {
class Model;
}

namespace thornveil {

/// Reads a glTF accessor of any component type. Each element fills the front of a Vec4 that starts as (0, 0, 0, 1); a
/// matrix gives its four columns. Throws a standard exception when the accessor does not fit its buffer.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index);

/// The binary chunk of a binary glTF file, which holds its first buffer; empty when it has none or it does not fit.
std::string_view BinaryChunk(std::string_view glb);

/// Where, in the first buffer, an accessor of plain floats lies when it has elements of `width` floats packed tight,
/// and nowhere else. Throws a standard exception when those floats outrun their view or are not aligned.
std::optional<std::size_t> PlainFloatsAt(const tinygltf::Model& file, int index, int width);

}  // namespace thornveil
