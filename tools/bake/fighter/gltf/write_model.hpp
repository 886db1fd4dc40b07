#pragma once

#include <filesystem>
#include <vector>

#include "body.hpp"
#include "motion/baked_clip.hpp"

namespace thornveil::bake {

/// Writes a fighter as binary glTF. That format is right-handed and the game is not, so x is mirrored on the way.
void WriteModel(const Body& body, const std::vector<BakedClip>& clips, const std::filesystem::path& file);

}  // namespace thornveil::bake
