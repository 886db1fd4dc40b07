#pragma once

#include <optional>
#include <string>

#include "game/data/game_data.hpp"

namespace thornveil::Extend_A {

/// Reads the save file. What is missing from it takes its default and what is out of range is clamped. A file that
/// cannot be understood is set aside under another name, so that the next save does not destroy it.
GameData GetGameData();

/// Replaces the save file in one step. A failure is logged as an error and leaves the old file.
void SaveGameData(const GameData& data);

}  // namespace thornveil::Extend_A

namespace thornveil::Extend_C {

/// The whole text of a file, or nothing when there is none. Throws a `Fault` when it cannot be read.
std::optional<std::string> ReadLoadFile(const std::string& path);

}  // namespace thornveil::Extend_C
