#pragma once

namespace thornveil {

/// The kind of an attack.
enum class 攻击类型 {
    普通攻击,  ///< Normal.
    重型攻击,  ///< Heavy.
    破招攻击,  ///< Guard-breaking.
};

/// The enumerator's own name, from which animation states are named.
const char* NameOf(攻击类型 type);

/// A distance judged against an attack's range.
enum class AttackResult {
    Min = -1,  ///< Too close.
    Wit = 0,   ///< Within the range, its bounds included.
    Max = 1,   ///< Too far.
};

/// What a blow does.
struct AttackData {
    攻击类型 type_Attack = 攻击类型::普通攻击;
    float attack = 1;           ///< Damage, as a multiple of the attacker's ATK.
    float recoveryTime = 2.5f;  ///< Seconds for which guarding it holds back endurance; also sets the knock-back.
};

/// An attack together with the range along x from which its owner uses it.
struct AttackAttributes : AttackData {
    float maxDistance = 0;
    float minDistance = 0;

    float averageDistance() const { return minDistance + (maxDistance - minDistance) * 0.5f; }

    /// The sign of `distance` is ignored.
    AttackResult GetAttackResult(float distance) const { return GetRangeJudgment(minDistance, maxDistance, distance); }
    static AttackResult GetRangeJudgment(float min, float max, float distance);
};

}  // namespace thornveil
