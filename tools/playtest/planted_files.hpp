#pragma once

#include <cstdint>

#include "playtest/commands.hpp"

namespace thornveil::playtest {

/// Launches the game that many times, each over a folder with one hostile file planted in it, and kills a share of
/// the launches at a random moment. Counts every launch that lost or changed a file it should have kept, wrote
/// through a link, stalled, or did not tell the player.
Report StartOnPlantedFiles(int launches, std::uint64_t seed);

}  // namespace thornveil::playtest
