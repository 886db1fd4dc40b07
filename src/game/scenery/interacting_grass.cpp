/*
 * A push changes `force`, Sway turns that into an angle to aim at, and Step moves `roata` there
 * frame by frame, wearing `force` down and passing the angle to the shader. On reaching an aim,
 * Sway picks a smaller one on the other side, until the force is spent and the tuft settles at 0.
 */
#include "game/scenery/interacting_grass.hpp"

#include "engine/routine/waits.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

constexpr std::string_view rotationId = "_WindRotation";
constexpr float kHardestPush = 5;
constexpr float kPushedSpeed = 5;
constexpr float kSwingSpeed = 1;
constexpr float kSettleSpeed = 0.5f;

}  // namespace

Roster<InteractingGrass>& InteractingGrass::All() {
    return RunState<Roster<InteractingGrass>>();
}

void InteractingGrass::Awake() {
    renderer_ = RefTo(Owner().Get<Renderer>());
    renderer_->OwnMaterial().SetFloat(rotationId, roata);
}

void InteractingGrass::AddForce(float push, bool right) {
    // A push to the right is passed on as negative; Sway subtracts it, so the lean comes out
    // positive.
    StartRoutine(sway_, Sway(std::clamp(push, 0.0f, kHardestPush) * (right ? -1.0f : 1.0f)));
}

Routine InteractingGrass::Sway(float push) {
    co_await NextFrame();
    force -= push;
    origidForce = std::abs(force);
    target = std::clamp(force, -MaxAngle, MaxAngle);
    while (roata != target) {
        Step(push, kPushedSpeed);
        co_await NextFrame();
    }

    float speed = kSwingSpeed;
    while (roata != target || force != 0 || target != 0) {
        if (roata != target) {
            Step(push, speed);
        } else if (force != 0) {
            // With an elasticity of 0.3, a swing to 2.5 is followed by one to -0.75 and then one
            // to 0.225.
            target *= -elasticity;
        } else {
            target = 0;
            speed = kSettleSpeed;
        }
        co_await NextFrame();
    }
    Log::Info("结束");  // "Ended".
}

void InteractingGrass::Step(float push, float speed) {
    const float strength = std::abs(push) < 1 ? 1 : std::min(std::abs(push), origidForce);
    const float rate = Time().DeltaTime() * (strength + 2 * std::abs(roata - target));
    roata = MoveTowards(roata, target, rate * speed);
    force = MoveTowards(force, 0, rate * damping);
    renderer_->OwnMaterial().SetFloat(rotationId, roata);
}

}  // namespace thornveil
