#pragma once

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/event.hpp"
#include "engine/physics/body.hpp"
#include "game/combat/attack_detection.hpp"

namespace thornveil::ZavAI {

/// A thrown blade, which is its own weapon and its own owner. It warns the hero of what lies on its path, strikes
/// along the way that it has come, and bounces off dead once it has met something.
class Dart : public Component, public IAttackDetection, public IWeaponUser, public IProjectile {
public:
    enum Sound { kHitSound, kGuardSound, kDeflectSound, kFlightSound };

    Dart();

    float ATK = 0;  ///< Its thrower's.
    Ref<AudioSource> _audioSource;
    AttackData _attackData;
    AudioClips audioClips;    ///< By `Sound`.
    float basicsForce = 0;    ///< The impulse of a throw.
    std::string vfx_hit;      ///< The template of the effect for a hit,
    std::string vfx_Defense;  ///< and for every other answer.
    Ref<Body> _rigidbody2D;
    LayerMask attackLayer;
    Event<const RayData&, HitType> Event_Hit;  ///< Every contact of every cast.

    void Fire(LayerMask layers, Vec2 dir, float attack, float forceMultiple);
    void StartDetection(const Ray& ray, float distance, float angle, bool warn) override;

    bool isActive() const override { return detecting_; }
    bool enabled() const override { return IsEnabled(); }
    void enabled(bool value) override { SetEnabled(value); }
    void SetActive(int value, bool play) override;
    HitType HitTarger(const RayData& value) override;
    HitType HitObject(const HitData_Wepon& value) override { return HitTarger(value.data_Wepon.rayData); }
    void Hit_VFX(HitType type, Vec3 pos, Vec3 ang) override;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Fly();
    void Bounce(Vec2 normal);

    bool detecting_ = false;
};

}  // namespace thornveil::ZavAI
