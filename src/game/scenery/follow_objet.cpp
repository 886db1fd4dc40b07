/*
 * On each LateUpdate it moves to the fighter's position, casts a ray from his hips through that
 * point, and lays the shadow where the ground is hit. initialization has to come first, as it
 * measures the leg length that sets both the ray's reach and the fading.
 */
#include "game/scenery/follow_objet.hpp"

#include "engine/physics/physics_2d.hpp"
#include "game/combat/combat_module.hpp"
#include "game/scenery/terrain_detection.hpp"

namespace thornveil {
namespace {

constexpr float kReachPastFeet = 0.5f;  // Units.

}  // namespace

void FollowObjet::initialization(CombatModule& fighter) {
    sprite_Shadows = RefTo(shadows->Get<SpriteRenderer>());
    target = RefTo(fighter);
    Owner().SetPosition(fighter.Owner().Position());
    for (const Object* child : Owner().Children()) {
        if (auto* sensor = child->Get<TerrainDetection>())
            sensor->Target = RefTo(fighter.Owner().Get<ITerrainCollider>());
    }
    hips_ = RefTo(fighter.Owner().FindChild("Hips"));
    legLength_ = glm::distance(Vec2(hips_->Position()), Vec2(Owner().Position()));
}

void FollowObjet::LateUpdate() {
    if (!sprite_Shadows) return;
    // Hidden first, so that a lost fighter or a ray without a hit leaves no shadow.
    sprite_Shadows->color.a = 0;
    if (!target) return;

    Owner().SetPosition(target->Owner().Position());
    const Vec2 hips = hips_->Position();
    if (const auto ground =
            Physics2D::Raycast(hips, Vec2(Owner().Position()) - hips, legLength_ + kReachPastFeet, layerMask)) {
        shadows->SetPosition({ground->point, 0});
        sprite_Shadows->color.a = Opacity(ground->distance);
    }
}

float FollowObjet::Opacity(float groundDistance) const {
    // With a leg length of 1, ground at 1 gives 2 / 1 - 1 = 1, and at the ray's full reach of 1.5
    // about 0.33.
    return groundDistance > 0 ? Clamp01((legLength_ + 1) / groundDistance - 1) : 1;
}

}  // namespace thornveil
