#pragma once

#include <initializer_list>
#include <vector>

namespace thornveil {

/// A smooth function through keys that holds its end values outside them. It never overshoots between two keys,
/// and keys on a straight line give that line.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Keys may come in any order; one at a time that already has a key is ignored.
    void AddKey(float time, float value);
    /// 0 when there are no keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    float Secant(std::size_t segment) const;
    float SlopeAt(std::size_t key) const;

    std::vector<Key> keys_;
    std::vector<float> slopes_;  ///< At each key, once there are two.
};

}  // namespace thornveil
