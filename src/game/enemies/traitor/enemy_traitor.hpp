#pragma once

#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

/// The first opponent, slow and honest: one of three single attacks at a time, the third heavy, now and then after a
/// dash past the hero. He guards for as long as he has endurance.
class Enemy_Traitor : public ComBatAI_A {
public:
    Routine MainAttackMethod() override;
    /// Plays "Attack_" + `index`.
    Routine StartAttack(int index, std::any condition) override;
    void Event(int value) override;
    HitType ReceiveAttack(const HitData_Enemy& value) override { return ReceiveAsFencer(value); }
    WrestleOffer Wrestle(const HitData& value) override;

protected:
    void StartMethod() override;
    void OnSequenceInterrupted() override { getHurtLevel = 受伤反馈::一级; }

private:
    void Swing(int attackId, 受伤反馈 level);

    DashModule _dashModule;
};

}  // namespace thornveil::ZavAI
