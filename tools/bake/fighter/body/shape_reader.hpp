#pragma once

#include "body/workbench.hpp"

namespace thornveil::bake {

/// A "loft" or a "tube" entry.
Surface ReadLoft(BodyEntry& entry, const Workbench& bench);

Surface ReadPlate(BodyEntry& entry, const Workbench& bench);

/// A "paint" entry, as the `coat`th coat on `canvas`, counted from 1.
Surface ReadPaint(BodyEntry& entry, const Workbench& bench, const Surface& canvas, int coat);

}  // namespace thornveil::bake
