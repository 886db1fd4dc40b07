#pragma once

#include <filesystem>
#include <span>

#include "signal.hpp"

namespace thornveil::bake {

/// Writes 16-bit PCM, one equally long signal for each channel. Throws where a sample would clip or is no number.
void WriteWav(const std::filesystem::path& file, std::span<const Signal> channels);

}  // namespace thornveil::bake
