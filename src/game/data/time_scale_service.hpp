#pragma once

#include <functional>

#include "engine/scene/component.hpp"

namespace thornveil {

/// The one place that slows, pauses and resumes the game, and runs delayed actions. `Main` inherits it.
class TimeScaleService {
public:
    static constexpr float fixedDeltaTime = 0.005f;  ///< The physics step, in real seconds.
    static constexpr int kSlowMotionCurve = 0;       ///< Breaks, heavy guards, dodges and finishers.
    static constexpr int kForewarningCurve = 1;

    /// Curves and delayed actions run on `host` and stop with it. The hero's hub names itself when it wakes.
    static void SetRoutineHost(Component& host);

    static float timeScale();
    /// Scales the physics step too, so that steps keep their pace in real time.
    static void timeScale(float value);

    /// Writing the flag changes nothing else.
    static bool& isPause();
    /// A running curve waits out the pause and then goes on.
    static void Pause();
    static void Continue();
    /// Stops the running curve and returns to normal speed, or to a standstill while paused.
    static void InitializationTimeSpeed();

    /// Plays a curve of the settings asset over `time` seconds, real ones when `fixedTime` is set, in place of any
    /// curve that is running.
    static void CurvesTime(float time, bool fixedTime, int curveIndex);

    /// Calls `action` after `time` real seconds, and never before the next frame.
    static void Invoke(std::function<void()> action, float time);
    /// The same as a routine that has not been started.
    static Routine ExecuteAction(std::function<void()> action, float time);
    static RoutineHandle ExecuteAction(Routine routine);
};

}  // namespace thornveil
