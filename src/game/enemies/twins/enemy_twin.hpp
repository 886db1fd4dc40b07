#pragma once

#include "game/enemies/twins/enemy_gemini.hpp"

namespace thornveil::ZavAI {

/// A small fencer with two light attacks, who is only dangerous because he has a brother.
class Enemy_Twin : public Enemy_Gemini {
public:
    int GetAttackIndex() override;
    Routine AttackMethod() override;
    /// 0 disarms the sword; an attack id arms it, with a lunge.
    void Event(int value) override;
    HitType ReceiveAttack(const HitData_Enemy& value) override { return ReceiveAsFencer(value); }
};

}  // namespace thornveil::ZavAI
