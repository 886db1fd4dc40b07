/*
 * Plays the boss's light attacks, the escapes that can break out of them, and the cross strike.
 * A_B polls its Move for the blow's result each frame and counts the guards; when the count runs
 * out it waits on Escape, which hands over to Back or Fron. Those borrow the same Move, so they
 * may fill its slot only once the previous event has fired. Back returns him to the interrupted
 * attack, or sets `finished` after a heavy one to end the loop in A_B.
 */
#include "game/combat/attack_detection.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/random_picks.hpp"
#include "game/enemies/boss/move.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float fron = 1.3f;  // how far the forward escape carries beyond his reach
constexpr float back = 6;     // the backward escape
constexpr int kNeverEscapes = 99;

std::string LightState(int index) {
    return "A_" + std::to_string(index);
}

}  // namespace

Routine Enemy_Boss::A_B(int index) {
    attackData = nullptr;
    getHurtLevel = 受伤反馈::一级;
    attackIndex = index;
    // The first guard that brings this to zero or below triggers the escape. With only 变换击 set and
    // a pick of 2, the first guard leaves 1 and the second escapes; with both flags it starts at
    // 0, so the first guard does. Without 变换击 it starts at 100 or more.
    int guardsLeft = (变换击 ? 0 : 100) + (直接变换击 ? 0 : Extend_C::Range({2, 9, 9, 9, 9}));
    const auto move = std::make_shared<Move>(*this);
    move->SetEvent_H();
    towards_Target(true);

    co_await CrossFadeWhenAllowed(LightState(index), 0.25f);
    getHurtLevel = 受伤反馈::二级;
    co_await Seconds(0.3f);

    // A wrestle's pose has a clock of its own, which says nothing of the attack that goes on after it.
    const auto progress = [&] {
        // During the cross-fade the light attack is still the next state, so its progress has to
        // be read from there.
        return inWrestle ? 0 : NextName(LightState(index)) ? _animator->Next().normalisedTime : NormalisedTime();
    };
    for (const float endTime = endTimes.at(index - 1); !move->finished && progress() < endTime; co_await NextFrame()) {
        if (move->Result() == HitType::击中) guardsLeft = kNeverEscapes;
        if (move->Result() == HitType::格挡 || move->Result() == HitType::破招) {
            // Clears the result so that the same guard isn't counted again next frame. The catcher
            // takes one result only, so it must be set again to notice another guard; after an
            // escape it stays unset.
            move->Event_H->data = HitType::空;
            if (--guardsLeft > 0) {
                move->SetEvent_H();
            } else {
                co_await Escape(move, index);
            }
        }
        // Distance in multiples of the attack's reach. With a reach of 4, he gives up beyond 8
        // whichever way he faces, and between 6 and 8 only if towards_Target fails.
        const float reaches = targetDistace() / A_A().maxDistance;
        if (reaches > 1.5f && (!towards_Target() || reaches > 2)) break;
    }
    _weapon->Disarm();
}

Routine Enemy_Boss::Escape(std::shared_ptr<Move> move, int index) {
    // Forward needs a draw of 0 and room beyond the hero. Otherwise he goes back if there is room
    // behind him, and failing that forward after all, with no check on the room.
    const bool forward = Rng().Range(0, 3) == 0 && AdequateDistance(fron + targetDistace(), true);
    return !forward && AdequateDistance(back + attackRange_Average, false) ? Back(std::move(move), index)
                                                                           : Fron(std::move(move));
}

/// Leaves a frozen copy in his place, strikes from afar, and takes up the attack again where the copy stands.
Routine Enemy_Boss::Back(std::shared_ptr<Move> move, int index) {
    // Kept so that the light attack can resume at the moment where it was left.
    const float T = NormalisedTime();
    const auto P = phantoms.Take();
    Subscription Event_IA1 = Event_Interrupt.Subscribe([&] { P->Disappear(); });
    P->Mirror(*this, _color, 0, Null_Loop());
    P->_rigidbody2D->SetType(BodyType::Dynamic);
    // How far the copy slides: the gap plus the hero's own slide, less the shortest range, held
    // between 0 and the longest. A gap of 3, a slide of 1 and a minimum of 1 give 3.
    const float PD = std::clamp(targetDistace() + std::abs(TargetSlide()) - attackRange_Min, 0.0f, attackRange_Max);
    Extend_C::AddFixedDistanceForce(*P->_rigidbody2D, PD, P->direction_Right());

    getHurtLevel = 受伤反馈::一级;
    co_await Dash_Attack("C_1", back + attackRange_Average, back * 0.5f, kBlack);
    getHurtLevel = 受伤反馈::二级;
    const float d = std::abs(targetPosition().x - P->position().x);
    move->SetEvent_C(kFirstAttackId, PD + std::abs(position().x - P->position().x) + d + attackRange_Average);
    co_await move->UntilStrike();

    getHurtLevel = 受伤反馈::三级;
    // He stops waiting while this much of the launch is still to slide. With PD 2, 9 to the copy,
    // d 3 and an average range of 2, he is launched by 16 and goes on once 5 remain.
    const float endSpeed = SpeedToSlide(d + attackRange_Average);
    co_await StepsWhile([&] { return inWrestle || !IsSettled(endSpeed); });
    const Vec3 place = P->position();
    P->Disappear();
    // The copy is already gone, so an interruption during the heavy attack below must not make it
    // disappear a second time.
    Event_IA1.Cancel();
    CreatePhantom(kBlack, _rigidbody2D->Velocity(), 0);

    getHurtLevel = 受伤反馈::二级;
    StopBody();
    position(place);
    _animator->Play(LightState(index), Entry::Normalised(T));
    if (targetDistace() > 2 * attackRange_Max) {
        const int pick = Rng().Range(0, 3);
        co_await (pick == 0 ? B_1() : pick == 1 ? B_2() : B_3());
        move->finished = true;
    } else {
        AttackDashing();
    }
    co_await NextFrame();
    _weapon->Disarm();
}

/// Turns his back, dashes through the hero, and strikes from the other side.
Routine Enemy_Boss::Fron(std::shared_ptr<Move> move) {
    towards_Target(false);
    // The level is lowered for the dash alone and put back before the strike.
    const 受伤反馈 level = std::exchange(getHurtLevel, 受伤反馈::零级);
    co_await Dash_Attack("C_2", fron + targetDistace() + attackRange_Max, fron, kBlack);
    getHurtLevel = level;
    move->SetEvent_C(kFirstAttackId, targetDistace() + fron);
    co_await move->UntilStrike();
    co_await FramesWhile([this] { return NormalisedTime() < 0.5f; });
    co_await Dash(attackRange_Max + targetDistace(), 1, kBackward, _color);
    co_await NextFrame();
}

Routine Enemy_Boss::C_A(int index) {
    Move move(*this);
    // The two versions keep different distances: the first uses the second table entry's average,
    // the other the first entry's maximum.
    const float m = index == 1 ? AttackAttributes.at(1).averageDistance() : AttackAttributes.at(0).maxDistance;
    const float p = GetTargetPosition(onRight() ? -m : m);
    getHurtLevel = 受伤反馈::三级;
    co_await Dash_Attack("C_" + std::to_string(index), std::abs(position().x - p) + attackRange_Min, attackRange_Min,
                         kBlack);

    move.SetEvent_B(index == 1 ? C_tag : kFirstAttackId, 1, [&] {
        Pursue(targetDistace() + attackRange_Average, direction_Right());
        move.SetEvent_H();
    });
    co_await move.UntilStrike();
    co_await WhileWrestling();

    StopBody();
    // If the hero isn't sliding far, he closes in to the shortest range; the clamp stops a
    // negative push when he is already nearer.
    if (std::abs(TargetSlide()) < attackRange_Max) {
        PushForward(std::max(targetDistace() - attackRange_Min, 0.0f));
        co_await Seconds(0.1f);
    }
    co_await StepsWhile([this] { return inWrestle || (!IsSettled() && !IsTag(AnimatorVocabulary::Unrestricted)); });
    getHurtLevel = 受伤反馈::一级;
    _weapon->Disarm();
}

}  // namespace thornveil::ZavAI
