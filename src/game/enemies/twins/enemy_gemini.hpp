#pragma once

#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

class GeminiRoot;

/// One of a pair that fights under a `GeminiRoot`. It neither walks nor attacks by itself.
/// A kind of twin supplies its choice of attack, what it does during one, and its hit rules.
class Enemy_Gemini : public ComBatAI_A {
public:
    Ref<GeminiRoot> root;

    Routine MainAttackMethod() override;
    /// Plays "Attack_" + `index`, unless it is in an attack already.
    Routine StartAttack(int index, std::any condition) override;

    /// The attack of its next sequence: an entry of its attack table, and the number of a state.
    virtual int GetAttackIndex() = 0;
    /// What it does once the fade to the attack has begun.
    virtual Routine AttackMethod() = 0;

    // What it does meanwhile when the other is attacking (`support_moves.cpp`). Each ends with it.

    /// Past the hero, if there is room beyond him.
    Routine Outflank();
    /// Into range, for a blow that never comes.
    Routine Feint();
    /// Toward the point that it is walking to, if that is far.
    Routine Reposition();
    /// Backwards, to make way for the other.
    Routine GiveWay();

protected:
    void StartMovement() override {}
    bool WantsToAttack() const override { return false; }
    void OnSequenceInterrupted() override { getHurtLevel = 受伤反馈::一级; }
};

}  // namespace thornveil::ZavAI
