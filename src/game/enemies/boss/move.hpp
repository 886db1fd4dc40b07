#pragma once

#include "game/enemies/boss/enemy_boss.hpp"

namespace thornveil::ZavAI {

/// What one running attack of the boss is listening for: one clip event in its slot, and one result in its catcher.
/// The attack's routine and the moves that it waits on share it, so however the attack ends, neither fires later.
class Enemy_Boss::Move {
public:
    using Action = std::function<void()>;

    /// `cleanUp` runs if the attack is interrupted.
    explicit Move(Enemy_Boss& boss, Action cleanUp = {});
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;
    ~Move() { ClearEvents(); }

    Subscription Event_A;  ///< The slot.
    Catcher Event_H = std::make_shared<Data_Action<HitType>>();
    HitType Result() const { return Event_H->data; }
    bool finished = false;  ///< A move that it waited on has taken the attack to its end.

    /// On the clip event `tag`: arms the sword with it, as that entry of the attack table, and runs `action`.
    void SetEvent_B(int tag, int dataIndex, Action action);
    /// On the cross strike's event: arms the sword with `AttackID`, and launches him by `distance`.
    void SetEvent_C(int AttackID, float distance);
    /// Catches the result of his next blow.
    void SetEvent_H();
    void ClearEvents();

    /// Until the slot has fired.
    Wait UntilStrike();

private:
    void Await(int tag, Action action);

    Enemy_Boss& boss_;
    Subscription Event_IA;
    bool pause = true;
};

}  // namespace thornveil::ZavAI
