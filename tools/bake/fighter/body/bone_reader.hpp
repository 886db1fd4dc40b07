#pragma once

#include "body/workbench.hpp"

namespace thornveil::bake {

/// A "size" entry: makes the skeleton anew with the proportions that it names.
void ReadSizes(BodyEntry& entry, Workbench& bench);

/// A "chain" entry: adds a run of spring bones for cloth or hair.
void ReadChain(BodyEntry& entry, Workbench& bench);

}  // namespace thornveil::bake
