/*
 * Carries a fired ball from launch to a single hit. Fire pushes the body and starts Fly, which at
 * each step sweeps the stretch just covered through StartDetection. That offers the hits to
 * HitTarger until one makes contact, and Explode follows.
 */
#include "game/buffs/ball_energy.hpp"

#include "engine/scene/engine.hpp"
#include "game/combat/attack_detection.hpp"
#include "game/data/geometry.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil {

namespace {

constexpr float kFlightSeconds = 10;
constexpr float kSpentSeconds = 10;
constexpr float kExplosionSeconds = 5;
constexpr int kNoAttackId = -1;

}  // namespace

void BallEnergy::Start() {
    SettingsRegistry::BindingEffectVol(*_audioSource);
}

void BallEnergy::OnDestroy() {
    SettingsRegistry::UnBindingEffectVol(*_audioSource);
}

void BallEnergy::Fire(LayerMask layers, Vec2 dir) {
    // Puts the ball at z 0 before Fly takes its starting position.
    Owner().SetPosition({Vec2(Owner().Position()), 0});
    _audioSource->PlayOneShot(audioClips.at(kFireSound));
    attackLayer = layers;
    _rigidbody2D->AddImpulse(dir * fireForce);
    StartRoutine(Fly());
}

Routine BallEnergy::Fly() {
    Vec3 last = Owner().Position();
    for (float secondsLeft = kFlightSeconds; secondsLeft > 0; co_await NextStep()) {
        const Vec3 here = Owner().Position();
        const Ray path{last, Normalized(here - last)};
        // Sweeping from the last position to the present one keeps a fast ball from jumping over a
        // thin target between two steps.
        if (StartDetection(path, glm::distance(Vec2(last), Vec2(here)), Extend_C::Angle(last, here))) {
            Explode();
            break;
        }
        last = here;
        secondsLeft -= Time().fixedDeltaTime;
    }
    // Reached after a hit and after a full flight alike; the delay leaves particles already in the
    // air time to fade.
    Destroy(Owner(), kSpentSeconds);
}

bool BallEnergy::StartDetection(const Ray& ray, float length, float angle) {
    const auto hits = Physics3D::SphereCastAll(ray, IAttackDetection::kCastRadius, length, attackLayer);
    // Stops at the first contact, so one target at most takes the blow; a hit without contact
    // passes the turn to the next.
    return std::ranges::any_of(hits, [&](const RaycastHit& hit) {
        return MadeContact(HitTarger({.rayData = hit, .origin = ray.origin, .angle = angle, .judgmentTag = true}));
    });
}

HitType BallEnergy::HitTarger(const RayData& value) {
    auto* target = Extend_A::TryGetScriptFromRayData<IReceiveAttack>(value.rayData);
    // The dead and those who ignore attacks are passed over before a blow is built.
    if (!target || target->ignoreAttack || target->isDeath) return HitType::空;

    const Vec3 here = Owner().Position();
    // A sweep that begins inside a collider has no surface point to report and gives zero, so the
    // ray's origin stands in as the hit point.
    const bool startedInside = value.rayData.point == Vec3(0);
    HitData_Enemy blow{.attacker = RefTo(*this),
                       .offset = value.origin - here,
                       .transform = RefTo(Owner()),
                       .hitData = {.position_HitPoint = startedInside ? value.origin : value.rayData.point,
                                   .position_Wepon = here,
                                   .rayData = value,
                                   .id = kNoAttackId},
                       .isFlight = true,
                       .noAction = true};
    blow.SetAttackDate(_attackData, attack);
    return target->ReceiveAttack(blow);
}

void BallEnergy::Explode() {
    _explosion->SetActive(true);
    _audioSource->PlayOneShot(audioClips.at(kHitSound));
    _rigidbody2D->SetVelocity({0, 0});
    // Let go before StopParticles goes over the ball, the explosion is no longer its child and
    // keeps its own life of 5 seconds.
    _explosion->SetParent(nullptr, true);
    Destroy(*_explosion, kExplosionSeconds);
    Extend_C::StopParticles(Owner());
}

}  // namespace thornveil
