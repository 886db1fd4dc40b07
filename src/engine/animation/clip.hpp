#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.hpp"

namespace thornveil {

struct ClipEvent {
    float time = 0;  ///< Seconds into the clip.
    int id = 0;
};

/// The keys of one property of one bone: a value for each of its set's times.
template <typename Value>
struct Track {
    size_t bone = 0;
    std::vector<Value> values;
};

/// Tracks that are keyed at the same times, so that a sample finds its place among the keys once for all of them.
struct TrackSet {
    std::vector<float> times;  ///< Seconds, in order.
    std::vector<Track<Vec3>> positions;
    std::vector<Track<Quat>> rotations;
    std::vector<Track<Vec3>> scales;
};

/// One motion of one model.
struct Clip {
    std::string name;
    float length = 0;  ///< Seconds.
    bool loop = false;
    std::vector<ClipEvent> events;  ///< In time order.
    std::vector<TrackSet> tracks;

    /// Writes the bones that the clip moves and leaves the rest. Past its end a clip wraps if it loops, else holds.
    void Sample(float seconds, Pose& pose) const;
};

}  // namespace thornveil
