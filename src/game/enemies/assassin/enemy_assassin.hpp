#pragma once

#include <vector>

#include "engine/render/particle_system.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

/// The fourth opponent: three or four attacks at a stretch, never the same twice running, with blade and darts from
/// every distance. Each dart costs him endurance, so he wears his own guard down.
///
/// A clip event means what the running attack says it does: each listens for as long as it lasts.
class Enemy_Assassin : public ComBatAI_A {
public:
    /// The entries of his attack table.
    enum Reach { kBladeReach, kDartReach, kChargeReach };

    Ref<ParticleSystem> _holdingEffect;   ///< Shown while he gathers himself for the charge.
    Ref<ParticleSystem> _fireEffect;      ///< The flash of a throw, along its +x.
    std::vector<AttackData> attackDatas;  ///< The light blow and the heavy one.
    std::string _dart;                    ///< The template of what he throws.
    RoutineHandle& attackCoroutine = thread_Attack;

    Routine MainAttackMethod() override;
    /// Plays "Attack_1" or "Attack_2" on the spot. Any other index does nothing.
    Routine StartAttack(int index, std::any condition) override;
    const AttackData* GetAttackData(int Id) const override;
    HitType ReceiveAttack(const HitData_Enemy& value) override { return ReceiveAsFencer(value); }
    WrestleOffer Wrestle(const HitData& value) override;

    /// Where he aims; (0, 0) when the hero has no hips.
    Vec2 GetTargetHipsPosition() const;

protected:
    void StartMethod() override;
    bool WantsToAttack() const override { return interval_ATK < 0; }
    void OnSequenceInterrupted() override { EndSequence(); }

private:
    /// A dash that runs beside the attack which watches it. It reads true for as long as the dash goes on.
    using ZavCoroutine = RoutineHandle;
    enum Sound { kChargeSound = 1, kFlickSound, kLungeSound };
    /// The blade's attack ids, which are also the clip events that arm it.
    enum Blow { kLightBlow = kFirstAttackId, kHeavyBlow };
    /// What the stages of `Attack_4` learn from its clips and its blade.
    struct Charge {
        bool waiting = true;  ///< For the clip to launch him.
        HitType answer = HitType::空;
    };

    Routine Perform(int attack);
    Routine FollowUp(int previous, int attack);
    Routine DashAttack_Forward();
    void EndSequence();

    Routine NormalAttack(std::string state);
    void NormalAttackEvent(int id);
    /// Forward, a thrust once he is in reach; backward, a dart as he lands.
    Routine DashAttack(float dashDistance, float endDistance, bool forward);
    Routine StrikeOutOfDash(std::string state);
    void DashAttackEvent(int id);

    /// A charge through the hero. For as long as his blade meets something, a retreat and another charge follow,
    /// and then a dash clear.
    Routine Attack_4();
    Routine FirstCharge(std::shared_ptr<Charge> charge);
    Routine SecondCharge(std::shared_ptr<Charge> charge);
    Routine Disengage();
    Wait UntilDecided(std::shared_ptr<const Charge> charge);
    void ChargeEvent(int id, Charge& charge);

    void ShootingDarts(Vec2 direction);
    /// Three darts: at the hero's hips plus `spread`, at the hips, and at the hips minus it.
    void ThrowFan(Vec2 spread);
    Vec2 Ahead() const { return {FacingSign(), 0}; }
    Vec2 AimAt(Vec2 point) const;
    Vec3 ThrowingHand() const;

    DashModule _dashModule;
};

}  // namespace thornveil::ZavAI
