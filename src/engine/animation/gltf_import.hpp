#pragma once

#include <string_view>

#include "engine/animation/model.hpp"

namespace thornveil {

/// Reads the bytes of a binary glTF file, negating x to turn its right-handed space into ours. Throws a standard
/// exception that says what is wrong with them.
///
/// An animation's extras may hold `loop` and `events` (each a `time` in seconds and an `id`); a node's may hold
/// `bladeLength` and `spring` (the fields of SpringSettings).
Model ImportGltf(std::string_view bytes);

}  // namespace thornveil
