#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/body.hpp"
#include "game/combat/hit_data.hpp"

namespace thornveil {

/// A ball of energy. Whoever makes it moves it until it is fired; then it flies, strikes once, and removes itself.
class BallEnergy : public Component {
public:
    static constexpr int kFireSound = 0;
    static constexpr int kHitSound = 1;

    Ref<Object> _explosion;  ///< A child, inactive until the hit.
    Ref<AudioSource> _audioSource;
    AttackData _attackData;
    AudioClips audioClips;
    float fireForce = 0;  ///< The impulse per unit of direction.
    float attack = 0;     ///< What `_attackData` multiplies.
    Ref<Body> _rigidbody2D;

    void Fire(LayerMask layers, Vec2 dir);
    /// Strikes what lies along the ray, nearest first, until something takes the blow. Answers whether anything did.
    bool StartDetection(const Ray& ray, float length, float angle);
    HitType HitTarger(const RayData& value);

    void Start() override;
    void OnDestroy() override;

private:
    Routine Fly();
    void Explode();

    LayerMask attackLayer;
};

}  // namespace thornveil
