#pragma once

#include <vector>

#include "engine/core/math.hpp"

namespace tinygltf {
class Model;
}

namespace thornveil {

/// Reads a glTF accessor of any component type. Each element fills the front of a Vec4 that starts as (0, 0, 0, 1); a
/// matrix gives its four columns. Throws a standard exception when the accessor does not fit its buffer.
std::vector<Vec4> ReadAccessor(const tinygltf::Model& file, int index);

}  // namespace thornveil
