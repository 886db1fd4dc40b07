#include "engine/animation/clip.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace thornveil {
namespace {

/// Where a moment falls among a set's keys: between `next - 1` and `next`, or on the first key when `next` is 0
/// and on the last when it is past them.
struct KeyPlace {
    size_t next = 0;
    float weight = 0;
};

KeyPlace PlaceAmong(const Keys<float>& times, float seconds) {
    if (seconds <= times.front()) return {};
    if (seconds >= times.back()) return {times.size()};
    // The first key later than the moment.
    const std::ranges::iota_view keys(size_t{1}, times.size());
    const auto later = std::ranges::upper_bound(keys, seconds, {}, [&](size_t key) { return times[key]; });
    if (later == keys.end()) return {times.size()};  // A moment that is no number.
    const size_t next = *later;
    const float from = times[next - 1];
    return {next, (seconds - from) / (times[next] - from)};
}

Vec3 Between(const Vec3& from, const Vec3& to, float weight) {
    return glm::mix(from, to, weight);
}

Quat Between(const Quat& from, const Quat& to, float weight) {
    return BlendRotations(from, to, weight);
}

template <typename Value>
Value ValueAt(const Track<Value>& track, KeyPlace place) {
    if (place.next == 0) return track.values.front();
    if (place.next == track.values.size()) return track.values.back();
    return Between(track.values[place.next - 1], track.values[place.next], place.weight);
}

}  // namespace

void Clip::Sample(float seconds, Pose& pose) const {
    if (loop && length > 0) seconds -= length * std::floor(seconds / length);
    for (const TrackSet& set : tracks) {
        const KeyPlace place = PlaceAmong(set.times, seconds);
        for (const auto& track : set.positions) pose[track.bone].position = ValueAt(track, place);
        for (const auto& track : set.rotations) pose[track.bone].rotation = ValueAt(track, place);
        for (const auto& track : set.scales) pose[track.bone].scale = ValueAt(track, place);
    }
}

}  // namespace thornveil
