/*
 * Ties an attack's two one-shot listeners to its lifetime. Clip events lift `pause` and arm the
 * sword, hits fill the catcher, and an interruption cancels both and marks the catcher abandoned
 * for whoever still shares it.
 */
#include "game/enemies/boss/move.hpp"

#include "game/combat/attack_detection.hpp"

namespace thornveil::ZavAI {

using Move = Enemy_Boss::Move;

Move::Move(Enemy_Boss& boss, Action cleanUp) : boss_(boss) {
    Event_IA = boss.Event_Interrupt.Subscribe([this, cleanUp = std::move(cleanUp)] {
        ClearEvents();
        Event_H->abandoned = true;
        Event_IA.Cancel();
        if (cleanUp) cleanUp();
    });
}

// The slot must be empty. It is emptied again, and `pause` lifted, before `action` runs; other
// clip events leave it waiting.
void Move::Await(int tag, Action action) {
    if (Event_A.IsActive()) Log::Exception("Event is not empty");
    pause = true;
    Event_A = boss_.Event_Animation().Subscribe([this, tag, action = std::move(action)](int raised) {
        if (raised != tag) return;
        Event_A.Cancel();
        pause = false;
        action();
    });
}

void Move::SetEvent_B(int tag, int dataIndex, Action action) {
    Await(tag, [this, tag, dataIndex, action = std::move(action)] {
        boss_.attackData = &boss_.AttackAttributes.at(dataIndex);
        boss_._weapon->SetActive(tag, true);
        // Arming casts at once, and what that meets may already have broken the attack off.
        if (!Event_H->abandoned) action();
    });
}

// Leaves `attackData` as it stands, so with null there the blow goes by its id.
void Move::SetEvent_C(int AttackID, float distance) {
    Await(C_tag, [this, AttackID, distance] {
        boss_._weapon->SetActive(AttackID, true);
        if (!Event_H->abandoned) boss_.PushForward(distance);
    });
}

void Move::SetEvent_H() {
    if (Event_H->action.IsActive()) Log::Exception("Event is not empty");
    Event_H->data = HitType::空;
    Event_H->action = boss_.Event_Hit.Subscribe([this](HitType result) {
        Event_H->data = result;
        Event_H->action.Cancel();
    });
}

void Move::ClearEvents() {
    Event_A.Cancel();
    Event_H->action.Cancel();
}

// `pause` starts out true, so waiting before an event has been set would not end.
Wait Move::UntilStrike() {
    return FramesWhile([this] { return pause; });
}

}  // namespace thornveil::ZavAI
