/*
 * Moves the companion by routines that work out a place on each frame or physics step and write it
 * to the object. MoveFreely, both forms of FollowTarget, MovingPosition and a TurnAround with
 * `reset` stop whatever is running first; FloatDown and a TurnAround without it start beside what
 * is already there. Hover shares `curveTime` with JumpPhase, which jogs its phase, and `play` with
 * TurnAround and Circle, which hold it and let it go.
 */
#include "game/scenery/elfin.hpp"

#include "engine/scene/engine.hpp"
#include "game/data/geometry.hpp"

namespace thornveil {

namespace {

constexpr float kOrbitDegreesPerSecond = 90;
constexpr float kOrbitRadius = 0.5f;
constexpr float kLevelWithin = 0.5f;

float PeriodOf(const Curve& curve) {
    return curve.Keys().empty() ? 0 : curve.Keys().back().time;
}

/// Moves a time on, wrapping it above the curve's period.
float Advance(float time, float seconds, const Curve& curve) {
    const float period = PeriodOf(curve);
    time += seconds;
    // With a period of 2, a time of 1.9 moved on by 0.3 gives 2.2 and wraps to 0.2. A negative
    // time, which JumpPhase can leave behind, is not wrapped but counts up towards 0.
    return period <= 0 ? 0 : time > period ? std::fmod(time, period) : time;
}

}  // namespace

Vec3 Elfin::Stepped(Vec3 from, Vec3 goal, float step) {
    // A paused frame has no step, and must not count as an arrival.
    if (Time().DeltaTime() <= 0) return from;
    // A step of 0 or less means no limit: the companion is put straight on its goal.
    return step > 0 ? MoveTowards(from, goal, step) : goal;
}

void Elfin::StepToward(Vec3 goal, float step) {
    Owner().SetPosition(Stepped(Owner().Position(), goal, step));
}

void Elfin::MoveFreely() {
    play = true;
    StopAllRoutines();
    if (PeriodOf(Y) <= 0) return;
    StartRoutine(JumpPhase());
    StartRoutine(Hover());
}

Routine Elfin::JumpPhase() {
    for (;;) {
        // The phase jumps by up to half a period either way, so the hover does not repeat itself
        // exactly.
        curveTime += Rng().Range(-0.5f, 0.5f) * PeriodOf(Y);
        co_await Seconds(static_cast<float>(Rng().Range(5, 10)));
    }
}

Routine Elfin::Hover() {
    for (;; co_await NextFrame()) {
        // `continue` still runs the wait in the loop's header, so a held hover passes the frame
        // instead of spinning.
        if (!play || !_target) continue;
        curveTime = Advance(curveTime, Time().DeltaTime(), Y);
        const float distance = glm::distance(Vec2(Owner().Position()), Vec2(_target->position()));
        // It hurries when far behind: with `speed` 1, a distance of 10 gives 2 units a second, and
        // 15 or more gives the most, 3.
        StepToward(_target->position() + Vec3(X.Evaluate(curveTime), Y.Evaluate(curveTime), 0),
                   std::clamp(distance / 5, speed, 3 * speed) * Time().DeltaTime());
    }
}

void Elfin::FollowTarget(Object* transform, Vec3 offset, float pace) {
    StopAllRoutines();
    StartRoutine(Orbit(RefTo(transform), offset, pace));
}

Routine Elfin::Orbit(Ref<Object> transform, Vec3 offset, float pace) {
    for (float angle = 0;; co_await NextStep()) {
        angle = std::fmod(angle + kOrbitDegreesPerSecond * Time().DeltaTime(), 360.0f);
        const Vec3 centre = (transform ? transform->Position() : Vec3(0)) + offset;
        const Vec3 goal = centre + Vec3(Extend_C::GetRoundEdgePoint(angle, kOrbitRadius), 0);
        const float distance = glm::distance(Vec2(Owner().Position()), Vec2(goal));
        // The lowest pace, 3 units a second, outruns the goal's own 0.79 or so along the circle,
        // so a centre at rest is always caught up with.
        StepToward(goal, Time().fixedDeltaTime * std::clamp(distance * pace, 3.0f, 10.0f));
        // Once the object is gone the centre no longer moves, and the orbit ends on catching up
        // with its goal.
        if (!transform && Coincide(Owner().Position(), goal)) co_return;
    }
}

void Elfin::FollowTarget(Object* transform) {
    StopAllRoutines();
    StartRoutine(Trail(RefTo(transform)));
}

Routine Elfin::Trail(Ref<Object> transform) {
    for (; transform; co_await NextFrame()) {
        // Each frame covers a share of the gap equal to its length in seconds, 2% for 0.02 s, so
        // the companion slows as it draws near.
        Owner().SetPosition(Lerp(Owner().Position(), transform->Position(), Time().DeltaTime()));
    }
}

void Elfin::MovingPosition(Vec3 point, float pace, Action action) {
    StopAllRoutines();
    StartRoutine(Glide(point, pace, std::move(action)));
}

/// It steps along a track of its own, so whatever else moves the companion meanwhile is undone on the next frame.
Routine Elfin::Glide(Vec3 point, float pace, Action action) {
    // If it is already at `point`, `action` runs without a frame's wait.
    for (Vec3 tracked = Owner().Position(); !Coincide(tracked, point); co_await NextFrame()) {
        tracked = Stepped(tracked, point, pace * Time().DeltaTime());
        Owner().SetPosition(tracked);
    }
    if (action) action();
}

void Elfin::TurnAround(Object* transform, Vec3 offset, std::uint8_t nuber, float radius, float time, bool reset,
                       Action action) {
    if (reset) {
        StopAllRoutines();
    } else {
        // The hover routine keeps running here, so it is held by `play` until Circle has finished;
        // otherwise both would move the object.
        play = false;
    }
    // Circle divides by `time`, so a time of 0 or less asks for no turns, and only the ending with
    // `play` and `action` is left.
    StartRoutine(Circle(RefTo(transform), Owner().Position() + offset, time > 0 ? nuber : 0, radius, time, reset,
                        std::move(action)));
}

Routine Elfin::Circle(Ref<Object> transform, Vec3 centre, int turns, float radius, float time, bool reset,
                      Action action) {
    for (int turn = 0; turn < turns; ++turn) {
        for (float angle = 0; angle < 360; co_await NextFrame()) {
            // With `time` 2, a frame of 0.02 s is 0.01 of a turn: the angle grows by 3.6 degrees
            // and the step is 0.01 of the circumference, enough to keep up round a still centre.
            const float share = Time().DeltaTime() / time;
            angle += 360 * share;
            // If the object goes in mid-turn, the circle is finished about its last place.
            if (transform) centre = transform->Position();
            const Vec2 edge = Extend_C::GetRoundEdgePoint(angle, radius);
            StepToward(centre + Vec3(edge.x, 0, edge.y), 2 * kPi * radius * share);
        }
    }
    play = !reset;
    if (action) action();
}

void Elfin::FloatDown(float vector, float pace) {
    // A pace of 0 would never reach the goal and Drift would not end, so nothing is started.
    if (pace > 0) StartRoutine(Drift(vector, pace * Rng().Range(0.8f, 1.2f)));
}

Routine Elfin::Drift(float vector, float pace) {
    Vec3 at = Owner().Position();
    const float goal = at.y + vector;
    for (float sway = 0; at.y != goal; co_await NextStep()) {
        at.y = MoveTowards(at.y, goal, pace * Time().DeltaTime());
        sway = Advance(sway, Time().fixedDeltaTime, curve_Relative);
        // The curve is a sideways speed here and adds up in `at.x`; in Relative it is an offset
        // from `point.x`.
        if (PeriodOf(curve_Relative) > 0) at.x += curve_Relative.Evaluate(sway) * Time().DeltaTime();
        Owner().SetPosition(at);
    }
}

Routine Elfin::Relative(Vec3 point, Action action) {
    Owner().SetPosition(point);
    float height = point.y;
    // Losing the fighter also ends the climb, and `action` still runs.
    for (float sway = 0; _target && std::abs(height - _target->position().y) > kLevelWithin; co_await NextStep()) {
        const float climb = _target->_rigidbody2D ? std::abs(_target->_rigidbody2D->Velocity().y) : 0;
        // The fighter's own speed is added so that he cannot outrun it: if he climbs at 4 and
        // RelativeSpeed is 2, it rises at 6 and gains 2 units a second.
        height = MoveTowards(height, _target->position().y, (climb + RelativeSpeed) * Time().fixedDeltaTime);
        sway = Advance(sway, Time().fixedDeltaTime, curve_Relative);
        Owner().SetPosition({point.x + curve_Relative.Evaluate(sway), height, point.z});
    }
    if (action) action();
}

}  // namespace thornveil
