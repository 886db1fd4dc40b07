#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/engine.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/enemies/combat_ai.hpp"
#include "game/enemies/dash_module.hpp"
#include "game/enemies/enemy_state.hpp"
#include "game/enemies/wrestle_hold.hpp"

namespace thornveil::ZavAI {

/// The base of every opponent. A kind supplies its attack sequence, its clip events, its hit rules and its wrestle
/// holds; the countdown, the reactions, the approaches and the wrestle itself are here.
class ComBatAI_A : public ComBatAI<MovingModule>, public IEnemy {
public:
    static constexpr float Recovery_MP = 60;      ///< Seconds for endurance to come back from empty.
    static constexpr float Recovery_MP_Hit = 10;  ///< Seconds for which a guard, its own or the hero's, holds it back.
    static constexpr float spatialBlend = 0.2f;
    static constexpr float kNoAngle = 999;  ///< For `After_Defence`.
    static constexpr float kForward = 1;    ///< The two values of a dash's `animatorBranch`.
    static constexpr float kBackward = -1;

    bool 背后击中 = false;      ///< "Hits behind": its weapon also strikes a hero who stands behind it.
    float interval_ATK = 9999;  ///< Seconds to the next sequence. It never attacks until someone lowers this.
    受伤反馈 getHurtLevel = 受伤反馈::一级;
    RoutineHandle thread_Attack;  ///< The running sequence. Every hurt, guard and interruption stops it.

    bool fight() const override { return _mobileModules.fight; }
    void fight(bool value) override { _mobileModules.fight = value; }
    /// Where his endurance bar hangs: at the top of his body, so that it sits over the head of a short one and a tall
    /// one alike. Without a body, 2.3 up.
    virtual Vec3 STRUIOffset() const;

    // Attacking

    /// Regenerates endurance, counts down, and starts a sequence when none runs and `WantsToAttack`.
    void Update() override;
    void StartAttackSequence() { StartRoutine(thread_Attack, MainAttackMethod()); }
    virtual Routine MainAttackMethod() = 0;
    virtual Routine StartAttack(int index, std::any condition) = 0;

    HitType HitObject(const HitData_Wepon& value) override;
    virtual HitData_Enemy GetHItData(const HitData_Wepon& value);
    virtual bool CanHitObject(const HitData_Wepon& value);
    /// After a blow that made contact with a fighter.
    virtual void After_HitObject(const HitData_Wepon& /*value*/, HitType /*type*/) {}

    // Being struck

    virtual 敌人状态 GetState() const;
    virtual HitType GetHurt(const HitData_Enemy& value);
    virtual HitType After_Defence(const HitData_Enemy& value, float angle);
    virtual HitType Interrupt(const HitData_Enemy& value);
    void Interrupt(float backDistance) override;
    /// Ends whatever it was doing and switches everything back on.
    virtual void Initialization();
    void Disable_AI();
    void Enable_AI();

    // Moving. A dash ends when it has slowed to the launch speed of `stopDistance`.

    /// Announced by a sound and a short crouch; it evades every blow.
    virtual Routine Dash(float dashDistance, float stopDistance, float animatorBranch);
    /// At once, silent and unprotected.
    virtual Routine Dash_rapidly(float dashDistance, float stopDistance, float animatorBranch);
    /// Modules around the two.
    DashModule OwnDash();
    DashModule RapidDash();
    /// Past the hero, to `dashDistance` beyond him.
    Routine DashBack(DashModule dash, float dashDistance);
    virtual Routine DashBack(float dashDistance);
    /// The same, evading throughout and spending the dash.
    Routine DashToBack(float distance);
    /// Walks into the attack's reach and then dashes past. `Ignore` overrides the cooldown.
    Routine DashToBack(AttackEntry data, DashModule dash, bool Ignore);
    /// To the attack's range on its own side of the hero.
    Routine DashToFont(AttackEntry data, DashModule dash, bool Ignore);
    /// Dodges if the hero's blow would reach it.
    Routine DodgingAttacks(DashModule module);
    /// Waits out a hurt, or dashes clear once the pressure is too high.
    Routine OutTolerance(AttackEntry data);
    /// Gets into the attack's range, however long that takes.
    virtual Routine PreAttackProcess(AttackEntry data, DashModule dash);
    /// After `pauseTime`, holds its pose for up to half a second while the hero attacks.
    virtual Routine WaitTargetUnprepared(float pauseTime);
    Routine FreeState();
    Routine MoveOrIdle();
    /// A scripted walk, in place of any earlier one. It leaves the movement module off.
    void MoveLocation(Vec2 vector, std::function<void(ComBatAI_A&)> action, float delay);

    // Waits. None of them costs a frame when there is nothing to wait for.

    enum class Force { Never, OverTolerance };
    /// Tries the cross-fade every frame until it is accepted.
    Wait CrossFadeWhenAllowed(std::string state, float seconds, Force force = Force::Never);
    /// Step by step, while the current or the next state is an attack.
    Wait WhileAttacking();
    Wait UntilUnrestricted();
    Wait UntilSettled(float belowSpeed = Extend_C::StopBaseForce);
    Wait WhileWrestling();

    void OnDestroy() override;

protected:
    void StartMethod() override;
    /// The last step of starting: sets the movement module going.
    virtual void StartMovement();
    void RegenerateEndurance();
    /// By default: the countdown has run out and the movement module is on.
    virtual bool WantsToAttack() const;
    /// After an interrupt has stopped a running sequence.
    virtual void OnSequenceInterrupted() {}

    /// What every kind answers first: plain damage for a blow that asks for no reaction, and nothing once dead.
    std::optional<HitType> AnswerWithoutReaction(const HitData_Enemy& blow);
    bool IsFromBehind(const HitData_Enemy& blow) const;
    /// Loses hit points without flinching.
    HitType Endure(const HitData_Enemy& blow);
    /// The same for less damage, with a short hit-stop.
    HitType ShrugOff(const HitData_Enemy& blow);
    /// Whether the blow is guard-breaking and finds less than that share of its endurance.
    bool IsBrokenBy(const HitData_Enemy& blow, float belowShare) const;
    /// The whole hit rules of a kind that fences: it guards while it has endurance, and is open from behind.
    HitType ReceiveAsFencer(const HitData_Enemy& blow);

    WrestleManner wrestleManner;
    /// The answer to `Wrestle` for the blow `hit`.
    WrestleOffer OfferWrestle(const HitData& hit, WrestleHold hold);
    /// Whether his blade is locked with the hero's, from the hold's pose until it parts.
    bool InHold() const { return inHold_; }

private:
    void InterruptAttack();
    HitType Strike(const HitData_Wepon& value, const HitData_Enemy& blow);
    void Hasten(const HitData_Enemy& blow, float afterNormal, float afterHeavy);

    void Launch(float dashDistance, float animatorBranch, float followedSlide);
    Routine ReturnToRest(AttackEntry data, float settleSeconds);
    Routine WalkTo(float x, std::function<void(ComBatAI_A&)> action, float delay);

    Routine Wrestling(std::shared_ptr<WrestleLink> link, WrestleHold hold, Vec3 hitPoint);
    void EnterHold(const WrestleHold& hold);
    void LeaveHold(WrestleLink::EndCode code, float lasted, const WrestleHold& hold, Vec3 hitPoint);

    RoutineHandle _moveLocation;
    std::weak_ptr<WrestleLink> wrestle_;
    bool inHold_ = false;
};

}  // namespace thornveil::ZavAI
