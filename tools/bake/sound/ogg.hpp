#pragma once

#include <filesystem>
#include <span>

#include "signal.hpp"

namespace thornveil::bake {

/// Writes Ogg Vorbis, one equally long signal for each channel, for the game to stream. The decoded length is exactly
/// the signals', so that a loop keeps its seam. Throws where a sample would clip or is no number.
void WriteOgg(const std::filesystem::path& file, std::span<const Signal> channels);

}  // namespace thornveil::bake
