/*
 * Walks an opponent with two endless routines that share the point to reach and the pace. One
 * picks the point, on each frame in a fight and after a random wait otherwise. The other turns the
 * remaining way into a blend on each physics step, feeds it to the animator and moves the body.
 */
#include "game/enemies/moving_module.hpp"

#include "engine/scene/engine.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/enemies/combat_ai.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float kWalkBlend = 1;
constexpr float kRunBlend = 1.5f;
constexpr float kBackBlend = -1;
constexpr float kFightBlendRate = 10;  ///< Per second.
constexpr float kIdleBlendRate = 5;
constexpr float kShortestPointShare = 0.3f;  ///< Of `updatePointTime`.
constexpr float kLongestPointShare = 0.6f;

}  // namespace

void MovingModule::initialization(ComBatAI<MovingModule>& objectAI, float pointPeriod) {
    attackDistance = distance_Max;
    moveCode = kWalkBlend;
    runCode = kRunBlend;
    // Both routines use `target`, so it has to be set before they start.
    target = &objectAI;
    updatePointTime = pointPeriod;
    objectAI.StartRoutine(PositionJudgement());
    objectAI.StartRoutine(MoveJudgement());
}

Routine MovingModule::PositionJudgement() {
    while (true) {
        if (enabled_Location && fight) {
            movePosition = PointOnOwnSide(attackDistance);
        } else if (enabled_Location) {
            movePosition = PointOnOwnSide(Rng().Range(distance_Min, distance_Max));
            moveCode = target->movingDistance() > distance_Min ? runCode : kWalkBlend;
            // With a period of 2, the next idle point comes after 0.6 to 1.2 seconds. `fight` is
            // read again only when this wait is over.
            co_await Seconds(updatePointTime * Rng().Range(kShortestPointShare, kLongestPointShare));
        }
        co_await NextFrame();
    }
}

Routine MovingModule::MoveJudgement() {
    while (true) {
        if (enabled_Moving) {
            state = WantedBlend();
            // The blend is eased, so a run of 1.5 builds up from rest in 0.15 seconds during a
            // fight.
            _state = MoveTowards(_state, state, (fight ? kFightBlendRate : kIdleBlendRate) * Time().fixedDeltaTime);
            target->_animator->SetFloat(AnimatorVocabulary::State_Move, _state);
            if (target->IsName(AnimatorVocabulary::MoveOrIdle)) Walk();
        }
        co_await NextStep();
    }
}

float MovingModule::PointOnOwnSide(float distance) const {
    return target->GetTargetPosition(-target->FacingSign() * distance);
}

float MovingModule::WantedBlend() {
    const float toGo = target->movingDistance();
    if (toGo <= kArrivalDistance) return 0;
    // The slower pace stays until a new point is picked, so he does not switch back and forth
    // around `distance_Min`.
    if (!fight && toGo < distance_Min) moveCode = kWalkBlend;
    if (!target->IsAhead(movePosition)) return kBackBlend;
    return fight ? runCode : moveCode;
}

void MovingModule::Walk() {
    // This comes before the check for standing, so that he also turns to the hero at rest.
    if (target->_animator->Next().tag.empty()) target->towards_Target(true);
    if (state == 0) return;

    Body& body = *target->_rigidbody2D;
    // The blend doubles as a speed factor: with a move speed of 4, a full run at 1.5 gives 6.
    const float speed = target->MoveSpeed() * std::abs(_state);
    if (std::abs(body.Velocity().x) > speed) return;  // A push or a dash is never braked.
    body.SetVelocity({movePosition > target->position().x ? speed : -speed, body.Velocity().y});
}

}  // namespace thornveil::ZavAI
