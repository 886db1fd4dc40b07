#pragma once

#include <optional>
#include <string_view>

namespace thornveil::bake {

/// How the motion arrives at a key.
enum class Easing {
    Flow,    ///< Along a spline that keeps its speed through the keys and never overshoots them.
    Linear,  ///< At an even speed.
    In,      ///< Gathering speed.
    Out,     ///< Starting fast and settling.
    Snap,    ///< Nearly all of the way at once.
    Over,    ///< Past the key and back.
    Wind,    ///< Drawing back before it goes.
};

std::optional<Easing> EasingNamed(std::string_view word);

/// How much of the way is covered after a share of the time. For Flow, that is between two keys at rest.
float Ease(Easing easing, float share);

}  // namespace thornveil::bake
