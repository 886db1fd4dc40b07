/*
 * Names attack types and judges distances against a range.
 */
#include "game/combat/attack_data.hpp"

#include <cmath>

namespace thornveil {

const char* NameOf(攻击类型 type) {
    switch (type) {
        case 攻击类型::普通攻击: return "普通攻击";
        case 攻击类型::重型攻击: return "重型攻击";
        case 攻击类型::破招攻击: return "破招攻击";
    }
    return "";
}

AttackResult AttackAttributes::GetRangeJudgment(float min, float max, float distance) {
    // Both comparisons are strict, which keeps the bounds inside: for 1 to 3, a distance of -3
    // gives `Wit` and -0.5 gives `Min`.
    if (std::abs(distance) > max) return AttackResult::Max;
    return std::abs(distance) < min ? AttackResult::Min : AttackResult::Wit;
}

}  // namespace thornveil
