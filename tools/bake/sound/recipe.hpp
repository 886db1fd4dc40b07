#pragma once

#include "engine/core/json.hpp"
#include "signal.hpp"

namespace thornveil::bake {

/// A number that a length, a pitch or a rate is made from, and so must be above 0.
float Positive(const Json& number);

/// Renders one take of a recipe, which assets/sound/workshop.json explains, with every pitch times `pitch`.
Signal RenderRecipe(const Json& recipe, const Json& materials, float pitch, Noise& noise);

}  // namespace thornveil::bake
