#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace thornveil {

/// A PCG generator. Unlike the standard distributions, it draws the same numbers from a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) {
        Bits();
        state_ += seed;
        Bits();
    }

    std::uint32_t Bits() {
        const std::uint64_t old = std::exchange(state_, state_ * 6364136223846793005u + 1442695040888963407u);
        const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto turn = static_cast<std::uint32_t>(old >> 59);
        return (mixed >> turn) | (mixed << ((32 - turn) & 31));
    }

    /// Uniform in 0..1.
    float Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// Uniform from `min` up to but not including `end`; `min` when the range is empty.
    int Range(int min, int end) {
        return end <= min ? min : min + static_cast<int>((Bits() * static_cast<std::uint64_t>(end - min)) >> 32);
    }
    bool Chance(float probability) { return Value() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state_ = 0;
};

}  // namespace thornveil
