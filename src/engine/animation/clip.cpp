#include "engine/animation/clip.hpp"

#include <algorithm>
#include <cmath>

namespace thornveil {
namespace {

Vec3 Between(const Vec3& from, const Vec3& to, float weight) {
    return glm::mix(from, to, weight);
}

Quat Between(const Quat& from, const Quat& to, float weight) {
    return BlendRotations(from, to, weight);
}

template <typename Value>
Value ValueAt(const Track<Value>& track, float seconds) {
    const auto& times = track.times;
    if (seconds <= times.front()) return track.values.front();
    if (seconds >= times.back()) return track.values.back();
    const auto next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
    const float weight = (seconds - times[next - 1]) / (times[next] - times[next - 1]);
    return Between(track.values[next - 1], track.values[next], weight);
}

}  // namespace

void Clip::Sample(float seconds, Pose& pose) const {
    if (loop && length > 0) seconds -= length * std::floor(seconds / length);
    for (const auto& track : positions) pose[track.bone].position = ValueAt(track, seconds);
    for (const auto& track : rotations) pose[track.bone].rotation = ValueAt(track, seconds);
    for (const auto& track : scales) pose[track.bone].scale = ValueAt(track, seconds);
}

}  // namespace thornveil
