/*
 * Keeps an attack's subscriptions in one list, whose first entry listens for the fighter's
 * interrupt and calls `Close`. Clearing the list ends them together, that first one included.
 */
#include "game/enemies/attack_scope.hpp"

namespace thornveil::ZavAI {

AttackScope::AttackScope(CombatModule& fighter, std::function<void()> cleanUp)
    : fighter_(fighter), cleanUp_(std::move(cleanUp)) {
    subscriptions_.push_back(fighter.Event_Interrupt.Subscribe([this] { Close(); }));
}

void AttackScope::OnClipEvent(std::function<void(int)> handler) {
    subscriptions_.push_back(fighter_.Event_Animation().Subscribe(std::move(handler)));
}

void AttackScope::OnNextClipEvent(int id, std::function<void()> handler) {
    OnClipEvent([id, handler = std::move(handler)](int raised) mutable {
        // The stored handler is emptied before it is called, so the same event raised from inside
        // it finds nothing to run.
        if (raised == id && handler) std::exchange(handler, nullptr)();
    });
}

void AttackScope::OnHit(std::function<void(HitType)> handler) {
    subscriptions_.push_back(fighter_.Event_Hit.Subscribe(std::move(handler)));
}

void AttackScope::OnNextHit(std::function<void(HitType)> handler) {
    OnHit([handler = std::move(handler)](HitType answer) mutable {
        if (handler) std::exchange(handler, nullptr)(answer);
    });
}

void AttackScope::Close() {
    subscriptions_.clear();
    // Taken out before it runs, so a second `Close` does not repeat it.
    if (cleanUp_) std::exchange(cleanUp_, nullptr)();
}

}  // namespace thornveil::ZavAI
