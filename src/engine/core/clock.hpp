#pragma once

#include <cstdint>

namespace thornveil {

/// Game time and real time. Only `Engine::Frame` moves it, so a run depends on nothing but what is handed in.
class Clock {
public:
    float timeScale = 1;            ///< Game seconds per real second.
    float fixedDeltaTime = 0.005f;  ///< The length of a physics step, in game seconds.

    /// The game seconds that this frame covers; inside a physics step, that step.
    float DeltaTime() const { return inStep_ ? stepDelta_ : frameDelta_; }
    /// The same in real seconds.
    float UnscaledDeltaTime() const { return inStep_ ? realStepDelta_ : realFrameDelta_; }
    /// The real seconds of the latest physics step.
    float FixedUnscaledDeltaTime() const { return realStepDelta_; }

    double Now() const { return now_; }
    double RealNow() const { return realNow_; }
    std::uint64_t FrameCount() const { return frameCount_; }

private:
    friend class Engine;

    double now_ = 0;
    double realNow_ = 0;
    std::uint64_t frameCount_ = 0;
    float frameDelta_ = 0;
    float realFrameDelta_ = 0;
    float stepDelta_ = 0;
    float realStepDelta_ = 0;
    bool inStep_ = false;
};

}  // namespace thornveil
