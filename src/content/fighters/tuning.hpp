#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/json.hpp"
#include "game/combat/attack_data.hpp"
#include "game/combat/attributes.hpp"

// Readers for the entries of a fighter's tuning file, which assets/fighters/TUNING.md describes.
namespace thornveil {

/// The file `tuning.json` of that folder under assets/fighters/.
Json ReadTuning(const std::string& folder);

Attributes_Characters ReadAttributes(const Json& json);
AttackData ReadAttackData(const Json& json);
std::vector<AttackAttributes> ReadAttackTable(const Json& list);
/// A list of sounds' resource paths.
AudioClips ReadClips(const Json& list);

}  // namespace thornveil
