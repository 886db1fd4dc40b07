#pragma once

#include <array>
#include <cstddef>

namespace thornveil {

/// The highest level of one channel between its samples, seen four times oversampled as a converter would make it.
class TruePeak {
public:
    /// How many samples late `Push` answers.
    static constexpr std::size_t kDelay = 6;

    /// Takes the next sample and returns the peak from the sample `kDelay` back to the one after it.
    float Push(float sample);

private:
    static constexpr std::size_t kTaps = 2 * kDelay;
    std::array<float, kTaps> history_{};
    std::size_t next_ = 0;
};

}  // namespace thornveil
