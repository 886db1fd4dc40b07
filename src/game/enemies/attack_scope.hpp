#pragma once

#include <functional>
#include <vector>

#include "game/combat/combat_module.hpp"

namespace thornveil::ZavAI {

/// The handlers and the clean-up of one running attack; keep it as a local of the attack's routine.
///
/// A stopped routine keeps its locals until the end of the frame, so plain subscriptions would go on hearing clip
/// events after a hurt. This drops them at the moment of the interrupt.
class AttackScope {
public:
    /// `cleanUp` runs once, on an interrupt or on `Close`; not when the routine is stopped in some other way.
    explicit AttackScope(CombatModule& fighter, std::function<void()> cleanUp = {});
    AttackScope(const AttackScope&) = delete;
    AttackScope& operator=(const AttackScope&) = delete;

    void OnClipEvent(std::function<void(int)> handler);
    /// Only the next clip event `id`.
    void OnNextClipEvent(int id, std::function<void()> handler);
    /// The answer to each of the fighter's blows.
    void OnHit(std::function<void(HitType)> handler);
    /// Only the answer to its next blow.
    void OnNextHit(std::function<void(HitType)> handler);

    /// Drops the handlers and runs the clean-up, as an interrupt would.
    void Close();

private:
    CombatModule& fighter_;
    std::function<void()> cleanUp_;
    std::vector<Subscription> subscriptions_;
};

}  // namespace thornveil::ZavAI
