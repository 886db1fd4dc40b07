/*
 * Controls the speed of the game and runs curves and delayed actions as routines on one host. The
 * host, the pause flag and the running curve's handle share one run state. The host must be set
 * before a curve or an action is started, since both go straight through it.
 */
#include "game/data/time_scale_service.hpp"

#include "engine/scene/engine.hpp"
#include "game/data/global_variables.hpp"

namespace thornveil {

namespace {

// With a step of 0.005 these bounds take effect at scales below 0.2 and above 200.
constexpr float kShortestStepSeconds = 0.001f;
constexpr float kLongestStepSeconds = 1;

struct TimeControl {
    Ref<Component> host;
    bool isPause = false;
    RoutineHandle thread_TimeSpeed;
};

TimeControl& Control() {
    return RunState<TimeControl>();
}

Routine FollowCurve(Curve curve, float duration, bool inRealTime) {
    co_await NextStep();
    float progress = 0;
    while (progress < 1) {
        // While paused the curve neither advances nor writes the scale, which would undo the
        // pause.
        if (!Control().isPause) {
            TimeScaleService::timeScale(curve.Evaluate(progress));
            // In game time the curve stretches itself: at a scale of 0.5, two real seconds advance
            // it by one.
            const float elapsed = inRealTime ? Time().UnscaledDeltaTime() : Time().DeltaTime();
            // A duration of zero ends the curve after one frame instead of dividing by zero.
            progress = duration > 0 ? progress + elapsed / duration : 1;
        }
        co_await NextFrame();
    }
    TimeScaleService::InitializationTimeSpeed();
}

}  // namespace

void TimeScaleService::SetRoutineHost(Component& host) {
    Control().host = RefTo(host);
}

float TimeScaleService::timeScale() {
    return Time().timeScale;
}

void TimeScaleService::timeScale(float value) {
    Time().timeScale = value;
    // At a standstill the full step is kept; the clamp would make it 0.001.
    Time().fixedDeltaTime =
        value == 0 ? fixedDeltaTime : std::clamp(fixedDeltaTime * value, kShortestStepSeconds, kLongestStepSeconds);
}

bool& TimeScaleService::isPause() {
    return Control().isPause;
}

void TimeScaleService::Pause() {
    isPause() = true;
    timeScale(0);
}

void TimeScaleService::Continue() {
    isPause() = false;
    timeScale(1);
}

void TimeScaleService::InitializationTimeSpeed() {
    Control().thread_TimeSpeed.Stop();
    timeScale(isPause() ? 0 : 1);
}

void TimeScaleService::CurvesTime(float time, bool fixedTime, int curveIndex) {
    const Curve& curve = GlobalVariables::GetVariables().timeSpeedCurves.at(curveIndex);
    Control().host->StartRoutine(Control().thread_TimeSpeed, FollowCurve(curve, time, fixedTime));
}

void TimeScaleService::Invoke(std::function<void()> action, float time) {
    // The inner call builds the routine and the outer one starts it. The handle is dropped, so the
    // caller cannot cancel.
    ExecuteAction(ExecuteAction(std::move(action), time));
}

Routine TimeScaleService::ExecuteAction(std::function<void()> action, float time) {
    co_await RealSeconds(time);
    if (action) action();
}

RoutineHandle TimeScaleService::ExecuteAction(Routine routine) {
    return Control().host->StartRoutine(std::move(routine));
}

}  // namespace thornveil
