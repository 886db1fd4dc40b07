#pragma once

#include <cstdint>

namespace thornveil::playtest {

/// Kills a process that is saving over and over, that many times. Returns how often the save was then not whole.
int KillWhileSaving(int kills, std::uint64_t seed);

/// Starts the game on that many mangled copies of its files. Returns how often it did not get as far as a fight.
int StartOnFuzzedFiles(int launches, std::uint64_t seed);

}  // namespace thornveil::playtest
