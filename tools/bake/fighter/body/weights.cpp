/*
 * Mixes bone shares and trims them to the strongest few.
 */
#include "body/weights.hpp"

#include <algorithm>

namespace thornveil::bake {

// Values of t outside 0 to 1 act as the nearer end, which AnchorAlong relies on away from joints.
// Halfway from {1: 1} to {1: 0.5, 2: 0.5} is {1: 0.75, 2: 0.25}.
Weights Blend(const Weights& from, const Weights& to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    Weights blend;
    for (const auto& [bone, share] : from) blend[bone] += share * (1 - t);
    for (const auto& [bone, share] : to) blend[bone] += share * t;
    return blend;
}

std::vector<std::pair<int, float>> Strongest(const Weights& weights, std::size_t count) {
    std::vector<std::pair<int, float>> shares(weights.begin(), weights.end());
    std::ranges::sort(shares, std::greater{}, &std::pair<int, float>::second);
    shares.resize(std::min(shares.size(), count));

    float total = 0;
    for (const auto& [bone, share] : shares) total += share;
    for (auto& [bone, share] : shares) share /= total;
    return shares;
}

}  // namespace thornveil::bake
