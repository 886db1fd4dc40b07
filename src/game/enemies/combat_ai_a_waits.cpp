// The waits that attacks are written with, and the scripted walk.

#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;

// Supplies the conditions that attack sequences await, and a scripted walk. Most are predicates on
// the animator or the body, checked again and again until they turn false; FramesWhile and
// StepsWhile set the rhythm. WalkTo borrows the movement module's moving part while the rest of
// the module is off, then calls back.
constexpr float kLongestFeintSeconds = 0.5f;
constexpr float kRestFadeSeconds = 0.1f;

}  // namespace

Wait ComBatAI_A::CrossFadeWhenAllowed(std::string state, float seconds, Force force) {
    // The name is moved into the closure because the wait outlives this call.
    return FramesWhile([this, state = std::move(state), seconds, force] {
        // The check is itself the attempt: it asks for the cross-fade and ends the wait once that
        // is accepted. Tolerance is read afresh each time, so force can set in while waiting.
        return !CrossFadeInFixedTime(state, seconds, force == Force::OverTolerance && parameters.Tolerance());
    });
}

Wait ComBatAI_A::WhileAttacking() {
    return StepsWhile([this] { return IsTag(Words::Attack) || NextTag(Words::Attack); });
}

Wait ComBatAI_A::UntilUnrestricted() {
    return FramesWhile([this] { return !IsTag(Words::Unrestricted); });
}

Wait ComBatAI_A::UntilSettled(float belowSpeed) {
    return StepsWhile([this, belowSpeed] { return !IsSettled(belowSpeed); });
}

Wait ComBatAI_A::WhileWrestling() {
    return FramesWhile([this] { return inWrestle; });
}

Routine ComBatAI_A::WaitTargetUnprepared(float pauseTime) {
    co_await Seconds(pauseTime);
    _animator->speed = 0;
    // Bounds the frozen pose, so a hero who keeps attacking cannot hold it for longer than this.
    const double latest = Time().Now() + kLongestFeintSeconds;
    co_await FramesWhile([this, latest] { return Time().Now() < latest && _target().IsTag(Words::Attack); });
    _animator->speed = 1;
}

Routine ComBatAI_A::FreeState() {
    // A transition into a guard or a hurt counts as not free, even while the current state is
    // still unrestricted.
    co_await StepsWhile(
        [this] { return !IsTag(Words::Unrestricted) || NextTag(Words::Defense) || NextTag(Words::GetHurt); });
}

Routine ComBatAI_A::MoveOrIdle() {
    co_await NextFrame();
    co_await CrossFadeWhenAllowed(Words::MoveOrIdle, kRestFadeSeconds);
}

void ComBatAI_A::MoveLocation(Vec2 vector, std::function<void(ComBatAI_A&)> action, float delay) {
    StartRoutine(_moveLocation, WalkTo(vector.x, std::move(action), delay));
}

Routine ComBatAI_A::WalkTo(float x, std::function<void(ComBatAI_A&)> action, float delay) {
    co_await Seconds(delay);
    _mobileModules.enabled(false);
    _mobileModules.enabled_Moving = true;
    fight(false);
    _mobileModules.movePosition = x;
    // Arriving is not enough: the module's state must also be back at 0 before the callback runs.
    co_await FramesWhile(
        [this] { return movingDistance() > MovingData::kArrivalDistance || _mobileModules.state != 0; });
    co_await NextFrame();

    _mobileModules.enabled_Moving = false;
    _animator->SetFloat(Words::State_Move, 0);
    // An empty callback is allowed. It runs last, after the walk has been switched off, so it can
    // start another movement.
    if (action) action(*this);
}

}  // namespace thornveil::ZavAI
