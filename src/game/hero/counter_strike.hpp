#pragma once

#include "engine/core/event.hpp"
#include "game/combat/hit_data.hpp"
#include "game/combat/hit_type.hpp"

namespace thornveil {

class CombatModule;
class InputAction;
class Main_Combat;

/// The hero's charged strike. It costs the whole gauge; on release it crosses the arena to the opponent ahead and,
/// when it breaks him, follows with a cut through the neck.
class CounterStrike {
public:
    explicit CounterStrike(Main_Combat& hero) : hero_(hero) {}

    /// Holds the charge until `action` is released.
    void Charge(InputAction& action);

private:
    void Release();
    std::optional<RaycastHit> FindOpponent() const;
    void Hear(int clipEvent);
    void Strike();
    void FollowThrough();
    void CutThroughNeck();
    void StopListening();

    Main_Combat& hero_;
    Subscription release_;
    Subscription action1;  ///< On the clip events.
    Subscription beHit;    ///< On the hero's interrupt.

    Ray ray1;  ///< From the hips, straight ahead, as he released.
    RaycastHit hitInfo;
    Ref<CombatModule> AI;
    HitType hitType = HitType::空;
};

}  // namespace thornveil
