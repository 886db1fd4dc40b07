#pragma once

#include <vector>

#include "notation.hpp"
#include "signal.hpp"

namespace thornveil::bake {

/// A plucked string: one period of sound that circles in a delay line and loses a little on each round.
struct String {
    float ring;       ///< Seconds that middle C sounds.
    float pluckedAt;  ///< Share of the length, from the bridge.
    float mellow;     ///< The nth overtone starts at n to the power of minus this.
    float dull;       ///< How fast the overtones die, up to 0.25.
    float sustain;    ///< Seconds that it sounds on after its note.

    Signal Play(const Note& note, float seconds, Noise& noise) const;
};

/// A bamboo flute: a few harmonics that open up as it is blown harder, and breath around them.
struct Flute {
    std::vector<float> harmonics;
    float breath;
    float attack;  ///< Seconds.

    Signal Play(const Note& note, float seconds, Noise& noise) const;
};

}  // namespace thornveil::bake
