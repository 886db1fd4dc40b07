#pragma once

#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "signal.hpp"

namespace thornveil::bake {

/// A number that a length, a pitch or a rate is made from, and so must be above 0.
float Positive(const Json& number);

/// Renders one take of a recipe, which assets/sound/workshop.json explains, with every pitch times `pitch`.
Signal RenderRecipe(const Json& recipe, const Json& materials, float pitch, Noise& noise);

/// Renders every take of the recipe called `name`, "spread" apart in pitch and brought to one loudness, so that none
/// stands out as a quiet or a loud one; the loudest sample of them all is the recipe's peak.
std::vector<Signal> RenderTakes(const Json& recipe, const Json& materials, std::string_view name);

}  // namespace thornveil::bake
