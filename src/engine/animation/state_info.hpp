#pragma once

#include <string_view>

#include "engine/animation/clip.hpp"

namespace thornveil {

/// What an animator reports of one state. With no such state the hash is 0 and no name or tag matches.
struct StateInfo {
    std::string_view name;
    std::string_view tag;
    int nameHash = 0;
    float normalisedTime = 0;  ///< Passes made so far. It keeps counting past 1, looping or not.
    float length = 0;          ///< Seconds a pass takes at the state's present speed.

    bool IsName(std::string_view other) const { return nameHash != 0 && name == other; }
    bool IsTag(std::string_view other) const { return !tag.empty() && tag == other; }
};

/// The point at which a state starts to play.
struct Entry {
    float time = 0;
    bool inSeconds = false;

    static Entry Normalised(float time) { return {time, false}; }
    /// Seconds of the state's clip, whatever speed it plays at.
    static Entry Seconds(float time) { return {time, true}; }
};

struct WeightedClip {
    const Clip* clip = nullptr;
    float weight = 0;
};

}  // namespace thornveil
