#pragma once

#include "engine/core/json.hpp"
#include "engine/scene/object.hpp"

// The people of the camp, each built from its entry of the layout.

namespace thornveil {

/// The viaduct, and the chain gangs that cross it.
void BuildProcession(const Json& layout, Object& camp);
void BuildGallows(const Json& layout, Object& camp);
/// The guard whose shadow comes to a window when a fighter is near.
void BuildWatcher(const Json& layout, Object& camp);

}  // namespace thornveil
