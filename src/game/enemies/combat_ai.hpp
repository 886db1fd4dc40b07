#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/combat/attack_detection.hpp"
#include "game/combat/combat_module.hpp"
#include "game/data/motion.hpp"
#include "game/enemies/moving_module.hpp"

namespace thornveil::ZavAI {

struct CombatAiParameters {
    Attributes_Characters attributes;
    float mass = 1;            ///< Divides every knock-back.
    float getHurtTime = 0;     ///< Pressure: rises while it is hurt or guarding, and ebbs otherwise.
    float maxTolerance = 0;    ///< The pressure that it puts up with.
    float attackInterval = 0;  ///< The usual seconds between attack sequences.

    /// Whether it has had enough, and will escape or strike back instead of waiting.
    bool Tolerance() const { return getHurtTime > maxTolerance; }
};

/// A fighter that the game plays against the hero: its timers, its lunge, and where it stands relative to him.
/// `T` is its movement module.
template <class T>
class ComBatAI : public CombatModule, public IWeaponUser {
public:
    CombatAiParameters parameters;
    T _mobileModules;
    Signal<> BaseUpdate;    ///< Ends every pass of the base loop.
    float hitTime = 0;      ///< Seconds of hit-stop left.
    float attackSpeed = 0;  ///< What hit-stop leaves of its attack animations' speed.
    Ref<AudioSource> _audioSource;
    AudioClips _audioClips;  ///< The first is the dash.

    /// The first entry of the attack table and its distances, which the lunge and the dashes measure by.
    AttackEntry attackattributeA;
    float attackRange_Average = 0;
    float attackRange_Max = 0;
    float attackRange_Min = 0;

    /// The hero.
    virtual CombatModule& _target() const;
    virtual void PlayClip_AudioVFX(int index);
    /// What a blow with that attack id does; null when the id has no entry.
    virtual const AttackData* GetAttackData(int Id) const;

    StateInfo GetStateInfo() const { return _animator->Current(); }
    float NormalisedTime() const { return GetStateInfo().normalisedTime; }

    // Geometry

    Vec3 targetPosition() const { return _target().position(); }
    /// Whether the hero stands to its right.
    bool onRight() const { return position().x < targetPosition().x; }
    bool towards_Target() const { return (targetPosition().x - position().x) * FacingSign() > 0; }
    /// Turns to the hero, or away from him.
    void towards_Target(bool value) { direction_Right(value ? onRight() : position().x > targetPosition().x); }
    float targetDistace() const { return std::abs(position().x - targetPosition().x); }
    float movingDistance() const { return std::abs(position().x - _mobileModules.movePosition); }
    /// Whether `x` lies on the side that it faces.
    bool IsAhead(float x) const { return (x > position().x) == direction_Right(); }
    /// The x that is `deviation` from the hero; on his other side when that one is outside the arena.
    float GetTargetPosition(float deviation) const;
    /// Whether the arena has that much room ahead of the facing (`front`) or behind it.
    bool AdequateDistance(float distance, bool front) const {
        return AdequateDistance(distance, direction_Right(), front);
    }
    bool AdequateDistance(float distance, bool facingRight, bool front) const {
        return AdequateDistance(position(), distance, facingRight, front);
    }
    bool AdequateDistance(Vec2 from, float distance, bool facingRight, bool front) const;
    /// Whether the hero will be in range once he has slid to a stop.
    bool MayAttack(const AttackEntry& attributes) const;

    // Pushes

    /// How far the hero will still slide, positive to the right.
    float TargetSlide() const;
    void Push(float distance, bool right);
    void PushForward(float distance) { Push(distance, direction_Right()); }
    void PushBack(float distance) { Push(distance, !direction_Right()); }
    /// A push that also follows the hero's slide, by at most `slideCap`.
    void Pursue(float distance, bool right, float slideCap = Extend_C::kSlideCap);
    void StopBody() { _rigidbody2D->SetVelocity({0, 0}); }
    bool IsSettled(float belowSpeed = Extend_C::StopBaseForce) const {
        return Extend_C::IsStop(*_rigidbody2D, belowSpeed);
    }
    /// The lunge that goes with a blow: closes in, or backs off, toward the first attack's range.
    void AttackDashing();

    /// Hurt, about to be, or recoiling from its own guard.
    bool IsReeling() const;

protected:
    void StartMethod() override;

private:
    /// Runs for the fighter's whole life, switched on or not.
    Routine UpdateBaseMethode();
    void UpdateHitStop(float elapsed);
    void UpdatePressure(float elapsed);
};

extern template class ComBatAI<MovingModule>;

}  // namespace thornveil::ZavAI
