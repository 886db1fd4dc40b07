#pragma once

#include "engine/animation/rig.hpp"

namespace thornveil {

/// Gives `root` a capsule for each part of the body that `rig` draws, from joint to joint, as wide as the part is
/// seen from the side at rest: what blades strike. Cloth, hair and what is held are left out.
void AddHitShapes(Object& root, const Rig& rig);

}  // namespace thornveil
