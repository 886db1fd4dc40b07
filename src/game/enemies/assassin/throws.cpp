// How the assassin aims and throws his darts.

#include "engine/scene/template.hpp"
#include "game/enemies/assassin/enemy_assassin.hpp"
#include "game/enemies/dart.hpp"
#include "game/hero/main.hpp"

namespace thornveil::ZavAI {

namespace {

// The remainder is cut off: an ATK of 20 asks `STRLoss` for 6 a dart, 18 for a fan of three, and
// an ATK below 3 for nothing.
constexpr int kDartsPerAttackValue = 3;  ///< That many cost him his ATK in endurance.

}  // namespace

void Enemy_Assassin::ShootingDarts(Vec2 direction) {
    const int cost = ATK() / kDartsPerAttackValue;
    STRLoss(static_cast<float>(cost), 0);

    Object& dart = Instantiate(_dart);
    dart.SetPosition(ThrowingHand());
    dart.Require<Dart>().Fire(attackTaget, direction, static_cast<float>(ATK()), 1);

    _fireEffect->Owner().SetPosition(ThrowingHand());
    // The turn follows his facing, not the dart's direction, so the flash stays level even for a
    // dart thrown up or down.
    _fireEffect->Owner().SetEuler({0, 0, direction_Right() ? 0 : 180});
    _fireEffect->Play();
}

void Enemy_Assassin::ThrowFan(Vec2 spread) {
    towards_Target(true);
    _weapon->Disarm();
    const Vec2 hips = GetTargetHipsPosition();
    // With hips at (5, 1) and a spread of (0, 0.5), the darts aim at heights 1.5, 1 and 0.5.
    for (const Vec2 point : {hips + spread, hips, hips - spread}) ShootingDarts(AimAt(point));
}

Vec2 Enemy_Assassin::GetTargetHipsPosition() const {
    // This comes first because `_target()` is dereferenced below.
    if (!Main::_main() || !Main::_main()->combat) return Vec2(0);
    const Animator* animator = _target()._animator.Get();
    const Object* hips = animator ? animator->Bone("Hips") : nullptr;
    return hips ? Vec2(hips->Position()) : Vec2(0);
}

Vec2 Enemy_Assassin::AimAt(Vec2 point) const {
    return Normalized(point - Vec2(ThrowingHand()));
}

Vec3 Enemy_Assassin::ThrowingHand() const {
    return _animator->RequireBone("LeftHand").Position();
}

}  // namespace thornveil::ZavAI
