/*
 * Turns clip events into armed rays and the rays' finds into answers. SetActive starts the trail
 * and the detection; HitTarger then receives each find, has the owner judge it through HitObject,
 * and works out where the effect belongs. Warnings branch off to Warn, which draws its own flash
 * and skips Settle. Awake finds the owner, on which Start relies for the targets and colours.
 */
#include "game/combat/weapon_a.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "game/combat/combat_module.hpp"
#include "game/combat/contact.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil {

namespace {

constexpr int kEffectsPerPool = 6;
constexpr float kSpatialBlend = 0.2f;
// Effects are drawn nearer the camera: a hit at z 0 shows at z -2.
constexpr Vec3 kTowardCamera{0, 0, -2};

}  // namespace

void Weapon_A::Awake() {
    _trailFX = RefTo(Owner().Get<TrailRenderer>());
    // A blade without a trail of its own takes one from under its root object.
    if (!_trailFX) _trailFX = RefTo(Owner().Root().RequireInChildren<TrailRenderer>());
    _trailFX->emitting = false;
    colliders = RefTo(Owner().Get<Detection_Ray>());
    receive = RefTo(Owner().GetInParents<IWeaponUser>());
}

void Weapon_A::Start() {
    // The owner must be a fighter, as _baseObjcet gives null for others.
    layerMask = receive->_baseObjcet()->attackTaget;
    _source = RefTo(Owner().Add<AudioSource>());
    _source->spatialBlend = kSpatialBlend;
    SettingsRegistry::BindingEffectVol(*_source);

    const bool isHeros = layerMask == CombatModule::A;
    VFX_D = {std::string("Hit_Yellow"), kEffectsPerPool, false};
    VFX_H = {std::string(isHeros ? "Hit_Blue" : "Hit_Red"), kEffectsPerPool, false};
    DressTrail(*_trailFX, layerMask);
}

// Static, because Phantom dresses its trail with it and holds no weapon.
void Weapon_A::DressTrail(TrailRenderer& trail, LayerMask strikes) {
    const bool isHeros = strikes == CombatModule::A;
    if (trail.Owner().Root().name.starts_with(kAfterimagePrefix)) {
        trail.SetMaterial(isHeros ? "幻影_武器_Blue" : "幻影_武器_White");
    } else {
        trail.SetMaterial(isHeros ? "Trail_Blue" : "Trail_White");
    }
}

bool Weapon_A::Arms(int value) {
    return value != kDisarm && value != CombatModule::kCorpseEvent;
}

void Weapon_A::OnDestroy() {
    VFX_H.Dispose();
    VFX_D.Dispose();
}

void Weapon_A::enabled(bool value) {
    SetEnabled(value);
    // Switching on does not start the rays; they wait for the next arming event.
    if (!value) colliders->Active(false);
}

void Weapon_A::SetActive(int value, bool play) {
    const bool arming = Arms(value);
    _trailFX->emitting = arming;
    if (arming) {
        // A switched-off weapon stops here, after the trail is set but before the id, the sound
        // and the rays.
        if (!enabled()) return;
        attributeID = value;
        if (play) PlaySorce(audioClips.GetClip());
        H.clear();
        H_W.clear();
    }
    // Comes last, so a new swing's finds meet cleared records. Disarming does not clear them.
    colliders->Active(arming);
}

HitType Weapon_A::HitTarger(const RayData& data) {
    Object* struck = data.rayData.object.Get();
    // The receiver is looked up on the root of what was struck, so a limb's collider counts for
    // its whole owner.
    const auto hit = Admit(struck ? struck->Root().Get<IReceiveAttack>() : nullptr, data, Owner().Position());
    if (!hit) return HitType::空;
    if (data.warn) return Warn(*hit);

    // A sweep of the blade is judged where it met, before the answer turns, hurts or moves anyone; a blow that a move
    // makes up of its own, whose flash is drawn after it, where the answer leaves the struck.
    const Vec3 point = hit->data_Wepon.position_HitPoint;
    // Read once, so exactly one of the two Meets calls below runs, whatever HitObject does to the
    // rays.
    const bool sweeping = colliders->Active();
    std::optional<Contact::Meeting> meeting;
    if (sweeping) meeting = Meets(*hit->target, data, point);
    const HitType answer = receive->HitObject(*hit);
    if (!sweeping) meeting = Meets(*hit->target, data, point);
    Settle(*hit, answer, Landing(answer, meeting, point));
    return answer;
}

HitType Weapon_A::Warn(const HitData_Wepon& hit) {
    const HitData& contact = hit.data_Wepon;
    // Each target is warned once per arming: id 7 is inserted the first time and refused the
    // second. The tag is tested first, so touching a weapon does not use up that one warning.
    if (contact.tag_HitTra() == "Weapon" || !H_W.insert(hit.target->id).second) return HitType::空;
    const std::optional<Contact::Meeting> meeting = Meets(*hit.target, contact.rayData, contact.position_HitPoint);
    const HitType answer = receive->HitObject(hit);
    // An ignored or evaded warning draws no flash.
    if (MadeContact(answer))
        Hit_VFX(answer, Landing(answer, meeting, contact.position_HitPoint), {0, 0, contact.angle()});
    return answer;
}

std::optional<Contact::Meeting> Weapon_A::Meets(IReceiveAttack& target, const RayData& ray, Vec3 point) const {
    const auto* struck = target.GetBaseObjcet<CombatModule>();
    // A receiver that is no fighter has no meeting, and Landing falls back to the ray's point.
    if (!struck) return std::nullopt;
    return Contact::Meets(*colliders, ray.origin, point, *struck);
}

Vec3 Weapon_A::Landing(HitType answer, const std::optional<Contact::Meeting>& meeting, Vec3 point) {
    return meeting ? Contact::WhereItLands(*meeting, answer) : point;
}

Vec3 Weapon_A::Landing(HitType answer, IReceiveAttack& target, const RayData& ray, Vec3 point) const {
    return Landing(answer, Meets(target, ray, point), point);
}

void Weapon_A::Hit_VFX(HitType type, Vec3 pos, Vec3 ang) {
    Object& effect = (type == HitType::击中 ? VFX_H : VFX_D).GetObjcet();
    PlaySorce(audioClips.GetClip(type));
    effect.SetPosition(pos + kTowardCamera);
    effect.SetEuler(ang);
    effect.SetActive(true);
    for (ParticleSystem* particles : effect.GetAllInChildren<ParticleSystem>()) {
        // Written for every answer, since a pooled effect would otherwise keep a parry's setting
        // in its next use. Unscaled particles keep their pace while game time is slowed.
        particles->SetUnscaledTime(type == HitType::招架);
    }
    Extend_C::PlayParticles(effect);
}

void Weapon_A::PlaySorce(const AudioClipPtr& clip) const {
    _source->PlayOneShot(clip);
}

}  // namespace thornveil
