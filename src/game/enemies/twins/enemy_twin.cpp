/*
 * Draws a small twin's attacks and turns clip events into arming or disarming his sword, ignoring
 * values without attack data.
 */
#include "game/enemies/twins/enemy_twin.hpp"

namespace thornveil::ZavAI {

int Enemy_Twin::GetAttackIndex() {
    // The upper end is excluded, so a table of three entries gives 1 or 2.
    return Rng().Range(1, static_cast<int>(AttackAttributes.size()));  // Entry 0 is the feint's.
}

Routine Enemy_Twin::AttackMethod() {
    getHurtLevel = 受伤反馈::二级;
    co_await WhileAttacking();
}

void Enemy_Twin::Event(int value) {
    if (value == IAttackDetection::kDisarm) {
        _weapon->Disarm();
    } else if (GetAttackData(value)) {
        _weapon->SetActive(value, true);
        AttackDashing();
    }
}

}  // namespace thornveil::ZavAI
