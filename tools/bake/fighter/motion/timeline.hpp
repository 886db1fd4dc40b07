#pragma once

#include <string>
#include <vector>

#include "motion/controls.hpp"
#include "motion/easing.hpp"

namespace thornveil::bake {

struct Key {
    float time = 0.0f;
    Controls controls{};
    Easing easing = Easing::Flow;
    bool slides = false;  ///< Feet that move on the way here skid instead of stepping.
};

struct TimedEvent {
    float time = 0.0f;
    int id = 0;
};

/// A clip as it is written: poses in time. Blending the controls rather than the bones is what keeps hands and blades
/// on arcs, and feet where they stand.
struct Timeline {
    std::string name;
    bool loops = false;
    std::vector<Key> keys;  ///< At least two, from time 0 on. A loop's last repeats its first.
    std::vector<TimedEvent> events;

    float Length() const { return keys.back().time; }

    /// The pose at a time. The weapon keeps exactly to the keys' times; the hips run a little ahead of it, and the
    /// head and the free hand a little behind.
    Controls At(float time) const;
};

}  // namespace thornveil::bake
