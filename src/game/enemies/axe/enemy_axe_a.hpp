#pragma once

#include "engine/core/curve.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

/// The axeman: one heavy attack at a time, and no guard but the axe itself while it swings. He shrugs off what he
/// cannot stop, and may answer a guarded blow with a charge.
class Enemy_Axe_A : public ComBatAI_A {
public:
    // The states: two plain blows, the dash strike, the whirlwind, and the counter's charge and strike.
    static constexpr const char* kChop = "攻击_0";
    static constexpr const char* kJabAndSweep = "攻击_1";
    static constexpr const char* kDashStrike = "突进击";
    static constexpr const char* kWhirlwind = "旋风击";
    static constexpr const char* kCharge = "变换击_1";
    static constexpr const char* kChargeStrike = "变换击_2";

    static constexpr float attackB_Speed = 10;
    static constexpr float attackC_Speed = 30;

    bool 变换击 = false;  ///< "Changing strike": the counter may follow a guarded blow.
    /// Shares of those two speeds over the normalised time of the whirlwind and of the charge.
    Curve attackB_SpeedCurve;
    Curve attackC_SpeedCurve;

    Routine MainAttackMethod() override;
    /// 0 and 1 are the plain blows, 2 the dash strike, 3 the whirlwind. `condition` is a bool for `变换击`.
    Routine StartAttack(int index, std::any condition) override;
    /// The dash strike: through the hero, to strike from behind him.
    Routine SpecialAttack_A();
    /// The whirlwind.
    Routine SpecialAttack_B();
    /// The counter: he backs off, and charges until the hero is in reach.
    Routine SpecialAttack_C();

    void Event(int value) override;
    HitType ReceiveAttack(const HitData_Enemy& value) override;
    void After_HitObject(const HitData_Wepon& value, HitType type) override;
    WrestleOffer Wrestle(const HitData& value) override;

protected:
    void StartMethod() override;
    bool WantsToAttack() const override;
    void OnSequenceInterrupted() override;

private:
    Routine Counter(bool replacesSequence);
    Routine Charge();
    bool MayStartSequence() const;
    bool IsHeavy(int attackId) const;
    void Drive(float speed);
};

}  // namespace thornveil::ZavAI
