/*
 * Joins keys with cubic pieces. `AddKey` keeps the keys sorted by time and, from the second on,
 * works out a slope at each; `Evaluate` finds the two keys around a time and blends their values
 * and slopes.
 */
#include "engine/core/curve.hpp"

#include <algorithm>

namespace thornveil {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key.time, key.value);
}

void Curve::AddKey(float time, float value) {
    const auto place = std::ranges::lower_bound(keys_, time, {}, &Key::time);
    // Two keys at one time would make `Secant` divide by zero.
    if (place != keys_.end() && place->time == time) return;
    keys_.insert(place, {time, value});
    if (keys_.size() < 2) return;
    slopes_.resize(keys_.size());
    for (std::size_t key = 0; key < keys_.size(); ++key) slopes_[key] = SlopeAt(key);
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    // Written with a negation so that a NaN time ends here too; the search below would run past
    // the last key.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys_, time, {}, &Key::time) - keys_.begin());
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    const float rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) +
           span * t * rest * (slopes_[next - 1] * rest - slopes_[next] * t);
}

float Curve::Secant(std::size_t segment) const {
    return (keys_[segment + 1].value - keys_[segment].value) / (keys_[segment + 1].time - keys_[segment].time);
}

float Curve::SlopeAt(std::size_t key) const {
    if (key == 0) return Secant(0);
    if (key + 1 == keys_.size()) return Secant(key - 1);
    // The harmonic mean of the two sides is never steep enough to overshoot.
    const float before = Secant(key - 1);
    const float after = Secant(key);
    // A peak, a dip or a flat side gets slope 0; sides of 1 and 3 give 6 / 4 = 1.5.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

}  // namespace thornveil
