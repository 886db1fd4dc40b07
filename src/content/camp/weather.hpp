#pragma once

#include "engine/core/json.hpp"
#include "engine/scene/object.hpp"

// What wind and moon do to the camp, each built from its entry of the layout.

namespace thornveil {

void BuildGrass(const Json& layout, Object& camp);
void BuildFog(const Json& layout, Object& camp);
void BuildMoonBeam(const Json& layout, Object& camp);

}  // namespace thornveil
