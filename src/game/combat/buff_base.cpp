/*
 * Runs a buff's life: binding puts it on a fighter, ticks count it down, and unbinding takes it
 * off, announces the end and spends it for good.
 */
#include "game/combat/buff_base.hpp"

#include "game/combat/combat_module.hpp"

namespace thornveil {

void BuffBase::BindingBuff(CombatModule* target, Callback action) {
    if (!target) {
        Dispose();
        if (action) action(BuffState::End);
        return;
    }
    // A bound or spent buff ignores the call, and the new `action` hears nothing.
    if (disposedValue || onBinding) return;

    remainingTime = durationTime;
    _target = RefTo(target);
    if (action) BuffEvent.Subscribe(*this, std::move(action));
    enable = true;
    onBinding = true;
    // Joins the list before `OnStart`, so a recalculation started there can already find the buff.
    target->AddBuff(shared_from_this());
    OnStart();
    BuffEvent.Raise(BuffState::Start);
}

void BuffBase::Update(float deltaTime) {
    if (!enable || disposedValue) return;
    if (durationTime == kUnlimited) return OnUpdate(deltaTime);
    remainingTime -= deltaTime;
    if (remainingTime <= 0) UnBindingBuff();
}

void BuffBase::UnBindingBuff() {
    if (!_target) return;
    const std::shared_ptr<BuffBase> self = shared_from_this();  // The list may be its last owner.
    // Leaves the list before `OnEnd`, so that a recalculation there runs without it.
    std::erase(_target->buffList, self);
    if (onBinding) OnEnd();
    BuffEvent.Raise(BuffState::End);
    // Comes last because it drops the subscribers, who must still hear the end; it also clears
    // `_target`, which makes a second unbinding do nothing.
    Dispose();
}

void BuffBase::Dispose() {
    BuffEvent.Clear();
    _target = nullptr;
    disposedValue = true;
}

}  // namespace thornveil
