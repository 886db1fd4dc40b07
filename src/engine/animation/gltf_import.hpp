#pragma once

#include <memory>

#include "engine/animation/model.hpp"
#include "engine/core/mapped_file.hpp"

namespace thornveil {

/// Reads a binary glTF file, negating x to turn its right-handed space into ours. Throws a standard exception that
/// says what is wrong with it.
///
/// An animation's extras may hold `loop` and `events` (each a `time` in seconds and an `id`); a node's may hold
/// `bladeLength` and `spring` (the fields of SpringSettings).
///
/// Keys that are plain floats are read where they lie in the file: each clip keeps the part of it that holds its own.
Model ImportGltf(const std::shared_ptr<const MappedFile>& file);

}  // namespace thornveil
