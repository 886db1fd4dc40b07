/*
 * Turns the stick into movement and picks the matching animation. `AnimatorDecide` loops over
 * physics steps, reading the contact that `Main_Combat` has probed: it runs the hero on the
 * ground, steers him in the air, and leaves changes of footing to `SwitchingState`. It stands back
 * while a timed transition, a guard or a hurt reaction is coming in.
 */
#include <utility>

#include "game/data/global_variables.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kRunUpSeconds = 0.15f;
constexpr float kRunDownPerSecond = 4;
constexpr std::array kMainStates{"Idle", "Defense", "Run"};

}  // namespace

float Main_Input::moveSpeed() const {
    return _combat->MoveSpeed();
}

// Rising counts and falling does not: a velocity of (3, 2) gives 5, and (3, -5) gives 3.
float Main_Input::rigidbody_Force() const {
    const Vec2 velocity = _rigidbody2D->Velocity();
    return std::abs(velocity.x) + std::max(velocity.y, 0.0f);
}

void Main_Input::ChangeDirection() {
    // On guard he keeps his facing, so he can back away from an opponent.
    if (_animator->GetInt(hero::State_Main) != hero::kGuard) _combat->FaceStick();
}

void Main_Input::PlayeMainState() {
    const int state = _animator->GetInt(hero::State_Main);
    if (state < 0 || std::cmp_greater_equal(state, kMainStates.size())) return;
    _combat->CrossFadeInFixedTime(kMainStates.at(state), 0.1f, true);
}

void Main_Input::BlendRun() {
    // `lean` is positive when the stick points the way he faces and negative when it points behind
    // him. Any lean aims for a full 1 or -1, reached from rest in 0.15 s; letting go takes 0.25 s
    // to return to 0.
    const float frame = Time().DeltaTime();
    const float lean = axisMovement.x * _combat->FacingSign();
    moving = lean == 0 ? MoveTowards(moving, 0, kRunDownPerSecond * frame)
                       : MoveTowards(moving, std::copysign(1.0f, lean), frame / kRunUpSeconds);
    _animator->SetFloat(Main::State_Move, moving);
}

void Main_Input::Run() {
    ChangeDirection();
    if (axisMovement.x == 0) return;
    // The floor of 0.5 lets him set off at once. With a move speed of 2.5 he runs at 2.5 to 5, or
    // at 1.25 to 2.5 with the guard key held.
    const float speed = std::max(std::abs(moving), 0.5f) * moveSpeed() * (_combat->onDefense ? 1.0f : 2.0f);
    const Vec2 velocity = _rigidbody2D->Velocity();
    // Speed is only ever raised here, so a faster slide from a push is not cut short.
    if (std::abs(velocity.x) < speed) _rigidbody2D->SetVelocity({std::copysign(speed, axisMovement.x), velocity.y});
}

bool Main_Input::IsFreeToRun() const {
    return _combat->IsTag(Main::Unrestricted) || _combat->IsName(Main::Defense) ||
           (_combat->NextTag(Main::Unrestricted) && _animator->Next().normalisedTime > 0.6f);
}

/// Moves him, and keeps his animation true to what his feet are on, whenever nothing else is using it.
Routine Main_Input::AnimatorDecide() {
    for (;;) {
        // Waiting first means that no branch below can go round the loop without yielding.
        co_await NextStep();
        const Trigger_Direction contact = _combat->contact_Direction;
        const bool grounded = contact == Trigger_Direction::Down;

        if (_combat->transitionTime >= 0 || _combat->NextTag(Main::Defense) || _combat->NextTag(Main::GetHurt)) {
            co_await NextStep();
        } else if (IsFreeToRun()) {
            grounded ? Run() : co_await SwitchingState();
        } else if (_combat->IsTag(Main::Falling)) {
            if (grounded) {
                PlayeMainState();
            } else if (contact != Trigger_Direction::Non) {
                co_await SwitchingState();
            } else {
                // Only the sideways speed is replaced; the fall stays with gravity.
                _rigidbody2D->SetVelocity({moveSpeed() * axisMovement.x, _rigidbody2D->Velocity().y});
                ChangeDirection();
            }
        } else if (_combat->IsTag(Main::Attack) && !_combat->_weapon->isActive() && !grounded) {
            co_await SwitchingState();
        }
    }
}

Routine Main_Input::SwitchingState() {
    const Trigger_Direction contact = _combat->contact_Direction;
    if (contact == Trigger_Direction::Down) {
        body->SetLocalEuler({0, 90 * _combat->FacingSign(), 0});
        PlayeMainState();
    } else if (contact == Trigger_Direction::Non) {
        _combat->CrossFadeInFixedTime(Main::Falling, 0.1f, true);
    } else {
        // Gravity is halved only once he has stopped rising, so a jump along a wall keeps its
        // height.
        if (_rigidbody2D->Velocity().y <= 0)
            _rigidbody2D->gravityScale = GlobalVariables::GetVariables().gravityScale / 2;
        Owner().SetRotation(kNoRotation);
        // A wall on his left turns him to the right, away from it.
        _combat->direction_Right(contact == Trigger_Direction::Left);
        _combat->CrossFadeInFixedTime(Main::Sliding, 0.2f, true);
    }
    // `AnimatorDecide` is held here until the new state has had time to take over; otherwise it
    // would judge the old one and start the same fade again.
    co_await Seconds(contact == Trigger_Direction::Down ? 0.1f : 0.2f);
    co_await NextFrame();
    co_await NextFrame();
}

}  // namespace thornveil
