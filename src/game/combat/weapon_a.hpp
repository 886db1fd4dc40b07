#pragma once

#include "game/combat/attack_detection.hpp"
#include "game/combat/audio_clip_list.hpp"
#include "game/combat/contact.hpp"
#include "game/combat/detection_ray.hpp"
#include "game/data/object_pooling.hpp"

namespace thornveil {

class AudioSource;
class TrailRenderer;

/// A fighter's blade, axe or shield. Clip events arm it; it hands what its rays find to its owner and shows the answer.
class Weapon_A : public Component, public IAttackDetection {
public:
    /// "Phantom". It begins the name of every afterimage's root object.
    static constexpr const char* kAfterimagePrefix = "幻影";

    LayerMask layerMask;  ///< What it strikes: its owner's `attackTaget`.
    AudioClipList audioClips;
    Ref<AudioSource> _source;
    Ref<TrailRenderer> _trailFX;
    Ref<Detection_Ray> colliders;
    Ref<IWeaponUser> receive;

    /// Gives a blade's trail the material of its side, told by what it `strikes`; an afterimage's has its own.
    static void DressTrail(TrailRenderer& trail, LayerMask strikes);
    /// Every id but 0 and 999 does.
    static bool Arms(int value);

    bool isActive() const override { return colliders->Active(); }
    bool enabled() const override { return IsEnabled(); }
    /// Switching off also stops the detection.
    void enabled(bool value) override;

    /// A weapon that is switched off shows its trail and nothing more.
    void SetActive(int value, bool play) override;
    HitType HitTarger(const RayData& data) override;
    void Hit_VFX(HitType type, Vec3 pos, Vec3 ang) override;
    void PlaySorce(const AudioClipPtr& clip) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    HitType Warn(const HitData_Wepon& hit);
    /// What the blade meets in `target` along `ray`, when that is a fighter.
    std::optional<Contact::Meeting> Meets(IReceiveAttack& target, const RayData& ray, Vec3 point) const;
    static Vec3 Landing(HitType answer, const std::optional<Contact::Meeting>& meeting, Vec3 point);
    Vec3 Landing(HitType answer, IReceiveAttack& target, const RayData& ray, Vec3 point) const override;

    ObjectPooling<Object> VFX_H;  ///< For hits.
    ObjectPooling<Object> VFX_D;  ///< For every other answer.
};

}  // namespace thornveil
