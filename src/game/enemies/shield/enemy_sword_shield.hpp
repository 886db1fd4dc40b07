#pragma once

#include <map>

#include "game/combat/weapon_a.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

/// The third opponent, drilled and relentless: he strings four or five attacks together, choosing each by the distance
/// to the hero, and answers a dash in the middle of a blow.
///
/// His attacks are the short "A_1" to "A_3", the running cut "B_1", the shield charge "B_2", the lunge through the hero
/// "B_4", the leap "C_1", the rush "D_1" and the back-leap "E". The controller follows the leap and the rush up itself.
class Enemy_Sword_Shield : public ComBatAI_A {
public:
    static constexpr float D_Dash = 500;  ///< The impulse of the dive.

    Ref<Weapon_A> _shield;  ///< Inactive until he starts, so that the sword is taken for his weapon.
    /// Speed factors over normalised time: of the shield charge, and of the rush.
    Curve SpeedCurve_B_4;
    Curve SpeedCurve_D_2;
    Vec2 D_UP_Dash{80, 200};  ///< The impulse of the leap.
    float B_4Distance = 3;    ///< How far beyond the hero the next lunge carries.

    Routine MainAttackMethod() override;
    /// One chain. `condition`, a bool, says whether more attacks follow the first.
    Routine StartAttack(int index, std::any condition) override;

    void Event(int value) override;
    const AttackData* GetAttackData(int Id) const override;
    HitType HitObject(const HitData_Wepon& value) override;
    HitType ReceiveAttack(const HitData_Enemy& value) override;
    WrestleOffer Wrestle(const HitData& value) override;

protected:
    void StartMethod() override;
    bool WantsToAttack() const override;
    void OnSequenceInterrupted() override;

private:
    using Clips = std::vector<std::string>;
    /// The entries of his attack table.
    enum Range { kShort, kMid, kLong };

    /// The attack under way. A reaction turns it into another.
    struct Step {
        std::string clip;
        float time = 0;  ///< The normalised time at which it hands over.
        AttackEntry A;
    };

    // Chains
    Routine Attack_Continuous(std::string startClip, bool autoNext);
    std::string GetClip(const std::string& previous) const;
    const AttackEntry& GetAttackAttributes(const std::string& clip) const;
    Routine Specific();
    Routine PerformStep();
    void Become(const std::string& clip);
    Routine WatchUntilHandOver();
    Routine AnswerDash();
    Routine AnswerFromBehind();

    // Attacks
    void CloseIn();
    Routine B_1();
    Routine B_2();
    Routine B_4(float force);
    Routine E();
    Routine Attack_C();
    Routine Attack_D();
    Routine Base_CD(std::string name, AttackEntry attack);
    Routine OffTarget(AttackEntry a);
    /// A charge, during which his body swells and is solid to the hero.
    Routine Advance(Curve curve, float time, float size);

    // Clip events
    void ArmSword(int attackId, bool play);
    void ArmShield(int attackId);
    void DisarmBoth();
    void Jump();
    void Dive();
    void Land();

    const Clips rangeShort{"A_1", "A_2", "A_3"};
    const Clips rangeMid{"B_1", "B_2", "B_4", "C_1", "D_1"};
    std::map<std::string, float> _transitionTime;  ///< Each clip's hand-over.
    Step step_;
};

}  // namespace thornveil::ZavAI
