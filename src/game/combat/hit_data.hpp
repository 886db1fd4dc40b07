#pragma once

#include <string>

#include "engine/physics/physics_3d.hpp"
#include "engine/scene/object.hpp"
#include "game/combat/attack_data.hpp"
#include "game/combat/hit_type.hpp"

// One hit on its way from a weapon's ray to whoever is struck. Each record wraps the one before it.
namespace thornveil {

class IReceiveAttack;

/// A ray's contact, as the detection reports it.
struct RayData {
    RaycastHit rayData;
    Vec3 origin{0};
    float angle = 0;           ///< Degrees, from the ray's end back to its start.
    bool warn = false;         ///< From a prediction ray: it warns and does not strike.
    bool judgmentTag = false;  ///< Skip a target already struck in this arming.
    std::string attackTag;     ///< Names a source other than the blade.
    Ref<Object> baseObjcet;    ///< That source.
};

/// A hit, as the weapon hands it to its owner.
struct HitData {
    Vec3 position_HitPoint{0};
    Vec3 position_Wepon{0};
    RayData rayData;
    std::string tag_Attack;
    int id = 0;  ///< The attack id that the weapon was armed with.

    /// The tag of the struck object; empty when there is none.
    std::string tag_HitTra() const;
    Vec3 position_Origina() const { return rayData.origin; }
    float angle() const { return rayData.angle; }
    bool warn() const { return rayData.warn; }
};

struct HitData_Wepon {
    Ref<IReceiveAttack> target;
    HitData data_Wepon;
};

/// A blow, as the attacker hands it to the one struck.
struct HitData_Enemy {
    Ref<Tracked> attacker;  ///< A fighter, or the thrown thing that carries the blow.
    Vec3 offset{0};         ///< From `transform` to where the blow comes from.
    Ref<Object> transform;
    HitData hitData;
    攻击类型 type_Attack = 攻击类型::普通攻击;
    bool isFlight = false;  ///< Thrown: it never starts a wrestle.
    bool noAction = false;  ///< Plain damage, with no reaction.
    float recoveryTime = 0;
    float attack = 0;  ///< Damage before the receiver's defence.

    void SetAttackDate(const AttackData& attackData, float ATK);
    /// Where the blow comes from; where it landed, once the attacker is gone.
    Vec3 position() const;

    /// Null when the attacker is gone or is no `T`.
    template <class T>
    T* AttackerAs() const {
        return dynamic_cast<T*>(attacker.Get());
    }
};

}  // namespace thornveil
