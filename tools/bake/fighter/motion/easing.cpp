/*
 * Finds an easing by its word and computes how far a motion has come after a share of its time.
 * Each curve runs from 0 to 1.
 */
#include "motion/easing.hpp"

#include <cmath>
#include <utility>

namespace thornveil::bake {
namespace {

/// Dips about a tenth of the way below zero before it rises to one.
float DrawBack(float share) {
    // Puts the lowest point at about -0.1, reached after 0.42 of the time.
    constexpr float kPull = 1.7f;
    return share * share * ((kPull + 1.0f) * share - kPull);
}

}  // namespace

// Flow has no word here. An unknown word gives nothing, which lets ReadEntry try it as something
// else.
std::optional<Easing> EasingNamed(std::string_view word) {
    constexpr std::pair<std::string_view, Easing> kNames[] = {{"linear", Easing::Linear}, {"in", Easing::In},
                                                              {"out", Easing::Out},       {"snap", Easing::Snap},
                                                              {"over", Easing::Over},     {"wind", Easing::Wind}};
    for (const auto& [name, easing] : kNames) {
        if (name == word) return easing;
    }
    return std::nullopt;
}

float Ease(Easing easing, float share) {
    const float left = 1.0f - share;
    switch (easing) {
        case Easing::Flow: return share * share * (3.0f - 2.0f * share);
        case Easing::Linear: return share;
        case Easing::In: return share * share;
        case Easing::Out: return 1.0f - left * left;
        case Easing::Snap: return 1.0f - std::pow(left, 4.0f);
        // The draw-back played in reverse: halfway it is already at 1.0875, past the key.
        case Easing::Over: return 1.0f - DrawBack(left);
        case Easing::Wind: return DrawBack(share);
    }
    return share;
}

}  // namespace thornveil::bake
