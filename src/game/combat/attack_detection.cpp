/*
 * Handles a weapon's contacts in two steps: one turns a contact into a hit record or refuses it,
 * the other takes the answer to that hit, tags the target and shows the effect.
 */
#include "game/combat/attack_detection.hpp"

namespace thornveil {

std::optional<HitData_Wepon> IAttackDetection::Admit(IReceiveAttack* target, const RayData& data, Vec3 weaponPosition) {
    // An earlier strike rules the target out only when the ray asks for the tag check.
    if (!target || (data.judgmentTag && H.contains(target->id)) || target->ignoreAttack) return std::nullopt;

    // A contact point of exactly zero is read as a cast that began inside the target, so the ray's
    // origin stands in.
    const bool startedInside = data.rayData.point == Vec3(0);
    const Vec3 point = startedInside ? data.origin : data.rayData.point;
    if (target->isDeath) {
        Hit_VFX(HitType::击中, Landing(HitType::击中, *target, data, point), Vec3(0));
        AddTag(target->id);
        return std::nullopt;
    }
    return HitData_Wepon{RefTo(target), {point, weaponPosition, data, attackTag, attributeID}};
}

void IAttackDetection::Settle(const HitData_Wepon& hit, HitType answer, Vec3 at) {
    // An answer of `空` leaves the target untagged, so a later contact in the same arming can still
    // strike it.
    if (answer != HitType::空) AddTag(hit.target->id);
    if (MadeContact(answer)) Hit_VFX(answer, at, {0, 0, hit.data_Wepon.angle()});
}

Vec3 IAttackDetection::Landing(HitType /*answer*/, IReceiveAttack& /*target*/, const RayData& /*ray*/,
                               Vec3 point) const {
    return point;
}

}  // namespace thornveil
