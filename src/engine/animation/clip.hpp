#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.hpp"

namespace thornveil {

struct ClipEvent {
    float time = 0;  ///< Seconds into the clip.
    int id = 0;
};

/// The keys of one property of one bone, in time order.
template <typename Value>
struct Track {
    size_t bone = 0;
    std::vector<float> times;
    std::vector<Value> values;
};

/// One motion of one model.
struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<ClipEvent> events;  ///< In time order.
    std::vector<Track<Vec3>> positions;
    std::vector<Track<Quat>> rotations;
    std::vector<Track<Vec3>> scales;

    /// Writes the bones that the clip moves and leaves the rest. Past its end a clip wraps if it loops, else holds.
    void Sample(float seconds, Pose& pose) const;
};

}  // namespace thornveil
