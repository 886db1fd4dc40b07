#pragma once

#include <map>
#include <utility>
#include <vector>

namespace thornveil::bake {

/// How much each bone moves a point: shares by bone index, which add up to 1.
using Weights = std::map<int, float>;

Weights Blend(const Weights& from, const Weights& to, float t);

/// The `count` largest shares, largest first, scaled to add up to 1 again.
std::vector<std::pair<int, float>> Strongest(const Weights& weights, std::size_t count);

}  // namespace thornveil::bake
