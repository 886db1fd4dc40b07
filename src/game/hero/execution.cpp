/*
 * Plays a finisher by one fighter on another. For the player, Offer slows time and waits for a
 * key; a press leads through Finish and Strike to WindUp and TakePlaces, and then to both clips
 * side by side. These routines await one another, and the victim can be gone after a wait, so his
 * reference is tested again along the way. The executor's ignoreAttack is set from the start of
 * the offer to its end, which also keeps a second offer from starting.
 */
#include "game/hero/execution.hpp"

#include "game/data/motion.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr const char* kFinisherState = "ExtendedClip";
constexpr float kDyingPace = 0.3f;
constexpr float kLongestWindUpSeconds = 5;
constexpr float kStancePerSecond = 5;

void Halt(const CombatModule& fighter) {
    if (fighter._rigidbody2D) fighter._rigidbody2D->SetVelocity({0, 0});
}

}  // namespace

Execution& Execution::Initialization(CombatModule& executor, CombatModule& victim, bool player) {
    _Executor = RefTo(executor);
    _ExecutedPerson = RefTo(victim);
    // Without player the pair is only stored and nothing is played.
    if (player && !executor.ignoreAttack) executor.StartRoutine(Offer());
    return *this;
}

Routine Execution::Offer() {
    const auto animator = _Executor->_animator;
    _Executor->ignoreAttack = true;
    // Remembered because Finish takes control away and has to give back what was found here, which
    // may have been no control at all.
    const bool hadControl = Main_Input::control();
    if (type == ExecutionType::C) {
        animator->SetFloat(hero::State_After_Defense, animator->GetFloat(hero::State_After_Defense) + 3);
        animator->SetFloat(Main::State_Fight, 0);
    }

    Main::CurvesTime(selectionTime, false, Main::kSlowMotionCurve);
    co_await NextFrame();
    bool pressed = false;
    Subscription choice = Main_Input::ActionOf(key).started.Subscribe([&pressed](const ActionContext&) {
        Main::InitializationTimeSpeed();  // Setting the scale alone would last one frame: the curve sets it again.
        pressed = true;
    });

    // The press only sets a flag, since a callback can't wait; the finisher is awaited here on the
    // next pass. With no press the loop ends once selectionTime is used up.
    for (float x = selectionTime; x > 0; co_await NextFrame()) {
        x -= Time().DeltaTime();
        if (!pressed) continue;
        co_await Finish(hadControl);
        break;
    }
    co_await NextFrame();
    // The callback writes to a local of this routine, so it must be cancelled before the routine
    // ends.
    choice.Cancel();

    if (type == ExecutionType::C) co_await ReturnToStance();
    _Executor->ignoreAttack = false;
}

Routine Execution::Finish(bool hadControl) {
    // Whoever waits for the victim's death hears of it even if he is destroyed during the strike.
    const auto tellListeners = _ExecutedPerson ? _ExecutedPerson->Event_Death.Deferred() : nullptr;
    Main_Input::control(false);
    co_await Strike();
    // WindUp may have frozen the executor at speed 0, and Strike returns early if the victim is
    // gone, so the speed is restored here for every way out.
    _Executor->_animator->speed = 1;
    Main_Input::control(hadControl);
    if (_ExecutedPerson) {
        _ExecutedPerson->Event_Death.Raise(_ExecutedPerson);
    } else if (tellListeners) {
        tellListeners(_ExecutedPerson);
    }
}

Routine Execution::ReturnToStance() {
    const auto animator = _Executor->_animator;
    float z = animator->GetFloat(Main::State_Fight);
    // Outside a fight the target is the present value and the loop doesn't run. In a fight the
    // value climbs by 5 per second, so going from 0 to 1 takes 0.2 seconds.
    for (const float target = _Executor->fight() ? 1 : z; z != target; co_await NextFrame()) {
        // The wait for the next frame is the loop's step, so this still yields while it holds the
        // blend back.
        if (_Executor->IsTag(Main::After_Defense)) continue;
        z = MoveTowards(z, target, kStancePerSecond * Time().DeltaTime());
        animator->SetFloat(Main::State_Fight, z);
    }
}

Routine Execution::Strike() {
    if (!_ExecutedPerson) co_return;
    _ExecutedPerson->Death();
    _ExecutedPerson->_animator->SetBool("ExtendedToNext", false);
    // His routines and the component are stopped so that nothing of his own interferes with the
    // poses set from here on.
    _ExecutedPerson->StopAllRoutines();
    _ExecutedPerson->SetEnabled(false);
    _ExecutedPerson->_animator->speed = kDyingPace;

    co_await WindUp();
    if (_ExecutedPerson) co_await TakePlaces();
    if (!_ExecutedPerson) co_return;

    const auto executor = _Executor->_animator;
    const auto victim = _ExecutedPerson->_animator;
    // Releases the executor from the hold of WindUp and the victim from his slowed pace, so that
    // both clips run at the same rate.
    executor->speed = victim->speed = 1;
    _ExecutedPerson->ExtendedClip(clip_ExecutedPerson);
    // The victim's clip starts as many seconds in as the executor's has reached: 0.4 of a 2-second
    // clip means starting at 0.8.
    victim->Play(kFinisherState,
                 Entry::Seconds(executor->Current().normalisedTime * executor->FindClip(clip_Executor)->length));
    co_await StepsWhile([this] { return _Executor->IsTag(Main::Extension); });
}

/// Plays the executor's clip up to the strike, and holds him there.
Routine Execution::WindUp() {
    const auto executor = _Executor;
    // Serves as time limit and signal in one: the strike event sets it to -1, which ends the loop
    // below. If the event doesn't come, the loop ends after 5 seconds with the executor still
    // moving.
    float wait = kLongestWindUpSeconds;
    // Subscribed before the clip starts so that the event can't be missed. It captures locals by
    // reference and ends together with this routine.
    const Subscription strike = executor->Event_Animation().Subscribe([&](int clipEvent) {
        if (clipEvent != StartKye) return;
        wait = -1;
        executor->_animator->speed = 0;
    });
    executor->ExtendedClip(clip_Executor);
    Halt(*executor);
    co_await Seconds(0.1f);

    if (executor->IsTag(Main::After_Defense)) {
        executor->CrossFadeInFixedTime(kFinisherState, 0.1f, true);
    } else {
        if (auto* haunted = executor->GetBaseObjcet<IPhantom>()) haunted->CreatePhantom(hero::kRed, 1);
        co_await NextFrame();
        executor->CrossFadeInFixedTime(kFinisherState, 0, true);
    }
    // The swing that he was in never reaches the clip event that ends it.
    executor->Event_Interrupt.Raise();

    co_await NextFrame();
    for (; wait > 0; co_await NextStep()) wait -= Time().fixedDeltaTime;
}

/// Brings the two within the range of the executor's first attack, face to face.
Routine Execution::TakePlaces() {
    const auto executor = _Executor;
    // The executor needs at least one entry here, since at(0) throws on an empty list.
    const AttackAttributes range = executor->AttackAttributes.at(0);
    const auto gap = [&] { return std::abs(_ExecutedPerson->position().x - executor->position().x); };
    // He turns before any push, because both pushes below take their direction from his facing.
    executor->direction_Right(executor->TargetOnRight(_ExecutedPerson->Owner()));
    Halt(*executor);
    Halt(*_ExecutedPerson);

    const AttackResult result = range.GetAttackResult(gap());
    // Too close: the victim is pushed away up to the maximum distance, so a maximum of 3 and a gap
    // of 1 give 2.
    if (result == AttackResult::Min && _ExecutedPerson->_rigidbody2D) {
        const float push = std::clamp(range.maxDistance - gap(), 0.0f, 999.0f);
        Extend_C::AddFixedDistanceForce(*_ExecutedPerson->_rigidbody2D, push, executor->direction_Right());
    } else if (result == AttackResult::Max) {
        // Too far: the executor closes in to the average distance, so a gap of 6 and an average of
        // 2 give 4.
        const float push = std::clamp(gap() - range.averageDistance(), 0.0f, 99.0f);
        Extend_C::AddFixedDistanceForce(*executor->_rigidbody2D, push, executor->direction_Right());
        co_await StepsWhile([&] { return !Extend_C::IsStop(*executor->_rigidbody2D, Extend_C::StopBaseForce); });
        if (!_ExecutedPerson) co_return;
        // The push can end short, for example against an obstacle. He is then placed directly:
        // facing right with the victim at x = 10 and an average of 2, he lands at x = 8.
        if (range.GetAttackResult(gap()) != AttackResult::Wit) {
            executor->position(_ExecutedPerson->position() -
                               Vec3(executor->FacingSign() * range.averageDistance(), 0, 0));
        }
    }
    _ExecutedPerson->direction_Right(!executor->direction_Right());
}

}  // namespace thornveil
