#pragma once

#include <optional>
#include <string>

#include "game/data/game_data.hpp"

namespace thornveil::Extend_A {

/// Reads the save file. What is missing from it takes its default, and what is out of range is brought within the
/// settings menu's bounds. A file that cannot be read, or that is not what the game writes (a member it does not know,
/// a value of another kind), is set aside under another name, so that the next save does not destroy it, and the
/// player is told where.
GameData GetGameData();

/// Replaces the save file in one step. A failure leaves the old file, is logged as an error and tells the player.
void SaveGameData(const GameData& data);

}  // namespace thornveil::Extend_A

namespace thornveil::Extend_C {

/// The whole text of a regular file, or nothing when there is none. Throws a `Fault` when it cannot be read, or is far
/// larger than any the game writes.
std::optional<std::string> ReadLoadFile(const std::string& path);

}  // namespace thornveil::Extend_C
