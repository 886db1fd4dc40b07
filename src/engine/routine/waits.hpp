#pragma once

#include <functional>

#include "engine/routine/routine.hpp"

namespace thornveil {

/// The moments of a frame at which routines resume.
enum class Beat { Step, Frame, EndOfFrame };

/// What a routine can `co_await` besides another routine. Make one with the functions below.
struct [[nodiscard]] Wait {
    Beat beat = Beat::Frame;
    float gameSeconds = 0;
    float realSeconds = 0;
    std::function<bool()> holds;

    bool await_ready() const { return false; }
    bool await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

/// Resumes after the next frame's `Update` callbacks.
inline Wait NextFrame() {
    return {};
}
/// Resumes after the next physics step.
inline Wait NextStep() {
    return {.beat = Beat::Step};
}
/// Resumes once the frame has been drawn.
inline Wait EndOfFrame() {
    return {.beat = Beat::EndOfFrame};
}

/// Game time, checked once a frame; always at least one frame.
inline Wait Seconds(float seconds) {
    return {.gameSeconds = seconds};
}
/// Real time, which runs on while the game is slowed or paused.
inline Wait RealSeconds(float seconds) {
    return {.realSeconds = seconds};
}
inline Wait Milliseconds(int milliseconds) {
    return RealSeconds(static_cast<float>(milliseconds) / 1000);
}

/// Tests `holds` at once and then after each physics step. When it is false from the start, there is no wait.
inline Wait StepsWhile(std::function<bool()> holds) {
    return {.beat = Beat::Step, .holds = std::move(holds)};
}
/// The same, once a frame.
inline Wait FramesWhile(std::function<bool()> holds) {
    return {.holds = std::move(holds)};
}

}  // namespace thornveil
