/*
 * Fills a blow's damage fields from attack data, and reads its position and the struck tag with
 * fallbacks for absent objects.
 */
#include "game/combat/hit_data.hpp"

namespace thornveil {

std::string HitData::tag_HitTra() const {
    return rayData.rayData.object ? rayData.rayData.object->tag : std::string();
}

void HitData_Enemy::SetAttackDate(const AttackData& attackData, float ATK) {
    type_Attack = attackData.type_Attack;
    recoveryTime = attackData.recoveryTime;
    // An attack of 1.5 with ATK 20 gives 30.
    attack = attackData.attack * ATK;
}

Vec3 HitData_Enemy::position() const {
    return transform ? transform->Position() + offset : hitData.position_HitPoint;
}

}  // namespace thornveil
