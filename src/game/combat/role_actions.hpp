#pragma once

#include <memory>
#include <variant>

#include "game/combat/hit_data.hpp"

namespace thornveil {

class CombatModule;
class WrestleLink;

/// What a fighter tells its buffs and bars. The comment names the payload, where there is one.
enum class RoleActions {
    NoActions,
    Attack,     ///< int: the clip event.
    AttackHit,  ///< AttackHitData.
    RapidAttack,
    Defence,
    AfterDefence,  ///< HitData_Enemy.
    DashAttack,
    Interrupt_Holding,
    Interrupt_Success,
    LaunchAttack,
    Interrupt,
    Destroy,  ///< Ref<CombatModule>: the fighter.
    Death,    ///< Ref<CombatModule>: the fighter.
    DashStart,
    DashEnd,            ///< Nothing, or a bool.
    BreakTargetAttack,  ///< Ref<CombatModule>: the one broken.
    HPChange,           ///< float: the amount before defence, negative for healing.
    STRChange,          ///< float: the amount spent.
    UnderAttack,        ///< HitData_Enemy.
    StartWrestle,       ///< shared_ptr<WrestleLink>.
    RaiseForce,         ///< HitData_Enemy: a perfect guard.
    ReliefForce,        ///< HitData_Enemy: a guard after the key's release.
};

struct AttackHitData {
    HitType result = HitType::空;
    HitData_Wepon weapon;
    HitData_Enemy blow;
};

using RoleValue = std::variant<std::monostate, bool, int, float, HitData_Enemy, AttackHitData, Ref<CombatModule>,
                               std::shared_ptr<WrestleLink>>;

}  // namespace thornveil
