#pragma once

#include <memory>

#include "game/combat/hit_data.hpp"

// The roles through which fighters, weapons and thrown things find each other without knowing each other's classes.
namespace thornveil {

class AttackCurveList;
class CombatModule;
class IAttackDetection;
class Phantom;

/// Anything that a weapon can strike.
class IReceiveAttack {
public:
    virtual ~IReceiveAttack() = default;

    bool isDeath = false;
    float HP = 0;
    bool ignoreAttack = false;  ///< Weapons pass through altogether.
    int id = 0;                 ///< What weapons remember a struck target by.

    virtual Object& transform() const = 0;
    virtual HitType ReceiveAttack(const HitData_Enemy& value) = 0;
    /// Damage through the receiver's defence, or healing when negative. Returns how much was done.
    virtual float HPLoss(float value) = 0;

    /// Null when the receiver is no `T`, as a decoy is no fighter.
    template <class T>
    T* GetBaseObjcet() {
        return dynamic_cast<T*>(this);
    }
};

/// The owner of a weapon.
class IWeaponUser {
public:
    virtual ~IWeaponUser() = default;

    Ref<IAttackDetection> _weapon;
    std::shared_ptr<const AttackCurveList> attackCurve;  ///< Without it, blows come with no warning.

    /// Warns or strikes the target that the weapon reports.
    virtual HitType HitObject(const HitData_Wepon& value) = 0;
    /// The owner as a fighter; null for a thrown thing.
    CombatModule* _baseObjcet();
};

/// A fighter that can be told of a blow before it lands.
class IBeforehand {
public:
    virtual ~IBeforehand() = default;
    virtual bool Forewarning(const HitData_Enemy& value) = 0;
};

/// A fighter that leaves afterimages.
class IPhantom {
public:
    virtual ~IPhantom() = default;
    virtual Phantom& CreatePhantom(Color color, float endTime) = 0;
};

/// An opponent, as far as the hero can act on one.
class IEnemy {
public:
    virtual ~IEnemy() = default;
    /// Breaks off whatever it was doing and staggers it backwards.
    virtual void Interrupt(float backDistance) = 0;
};

/// A thrown weapon, whose held-back blow the hero lets go on after a forewarning.
class IProjectile {
public:
    virtual ~IProjectile() = default;
    virtual void StartDetection(const Ray& ray, float distance, float angle, bool warn) = 0;
};

/// The bar that every opponent makes for itself from the template "UI/UI_Endurance".
class IEnduranceBar {
public:
    virtual ~IEnduranceBar() = default;
    virtual IEnduranceBar& Initialization(CombatModule& combatModule, Vec3 offset) = 0;
};

}  // namespace thornveil
