#pragma once

#include "engine/scene/component.hpp"

// Two components that every fighter carries and that do nothing.

namespace thornveil {

/// Marks a fighter's root object.
class DataAcquisition : public Component {};

/// "Skinning": marks the object of a fighter's skinned model.
class 蒙皮 : public Component {};

}  // namespace thornveil
