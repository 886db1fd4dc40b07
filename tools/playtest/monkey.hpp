#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace thornveil::playtest {

struct MonkeyRecord {
    std::set<std::string> screens;
    int stalls = 0;
    int errors = 0;
};

/// Presses, touches, drags, types, resizes and takes the focus away at random, from the first screen on, for that
/// long on the virtual clock. When it quits the game, or has played for a while, it starts it again on the same files.
MonkeyRecord LetMonkeyLoose(double minutes, std::uint64_t seed);

}  // namespace thornveil::playtest
