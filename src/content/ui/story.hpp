#pragma once

#include "game/data/script_text.hpp"

namespace thornveil {

/// The lines of assets/data/Texts/`name`.txt, without the empty one that its last line feed makes.
std::vector<Text_str> Script(const std::string& name);

/// Registers the speech bubble, and "Level/Level_0" to "Level/Level_4".
void AddStoryTemplates();

}  // namespace thornveil
