/*
 * Throws a projectile with a single impulse and casts spheres along its flight on each physics
 * step. One cast looks ahead and only warns, and the other sweeps the stretch just covered and
 * strikes. Both pass what they find through `HitTarger`, whose answer decides whether the dart
 * bounces. A bounce clears `detecting_`, which the flight loop reads, so the loop ends and the
 * object is destroyed after a delay.
 */
#include "game/enemies/dart.hpp"

#include "engine/scene/engine.hpp"
#include "engine/scene/template.hpp"
#include "game/data/geometry.hpp"
#include "game/data/global_variables.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr int kAttackId = 1;
constexpr float kFlightSeconds = 10;
constexpr float kLitterSeconds = 10;  ///< For which a dead dart, and each of its effects, stays.
constexpr float kDullestBounce = 0.5f;
constexpr float kLiveliestBounce = 1.1f;

}  // namespace

Dart::Dart() {
    attackTag = "Dart";
    attributeID = kAttackId;
    _weapon = RefTo(*this);
}

void Dart::Start() {
    SettingsRegistry::BindingEffectVol(*_audioSource);
}

void Dart::OnDestroy() {
    SettingsRegistry::UnBindingEffectVol(*_audioSource);
}

void Dart::Update() {
    const Vec3 heading = Normalized(Vec3(_rigidbody2D->Velocity(), 0));
    // At rest there is no heading to look along, so the last rotation is kept.
    if (heading != Vec3(0)) Owner().SetRotation(LookRotation(heading) * AngleAxis(90, {0, 0, 1}));
}

void Dart::Fire(LayerMask layers, Vec2 dir, float attack, float forceMultiple) {
    attackLayer = layers;
    Owner().SetPosition({Vec2(Owner().Position()), 0});
    ATK = attack;
    _rigidbody2D->AddImpulse(dir * basicsForce * forceMultiple);
    // Detection must be on before the routine starts, because `Fly` leaves its loop as soon as the
    // flag is off.
    SetActive(kAttackId, true);
    StartRoutine(Fly());
}

void Dart::SetActive(int value, bool play) {
    detecting_ = value > 0;
    if (!play) return;
    _audioSource->clip = audioClips.at(kFlightSound);
    _audioSource->Play();
}

Routine Dart::Fly() {
    const float foresight = GlobalVariables::GetVariables().predictionAttackTime;
    Vec3 last = Owner().Position();
    float secondsLeft = kFlightSeconds;
    while (detecting_ && secondsLeft > 0) {
        const Vec3 here = Owner().Position();
        const Vec3 velocity(_rigidbody2D->Velocity(), 0);
        StartDetection({here, velocity}, glm::length(velocity) * foresight, Extend_C::Angle(Vec2(0), velocity), true);
        // Sweeping from the last position catches a thin target that a fast dart would otherwise
        // jump over between two steps. On the first step both points are the same, so this cast
        // has no length. The warning cast scales with speed: at 20 units a second and a foresight
        // of 0.5, it reaches 10 ahead.
        StartDetection({last, here - last}, glm::distance(Vec2(last), Vec2(here)), Extend_C::Angle(last, here), false);
        last = here;
        secondsLeft -= Time().fixedDeltaTime;
        co_await NextStep();
    }
    Destroy(Owner(), kLitterSeconds);
}

void Dart::StartDetection(const Ray& ray, float distance, float angle, bool warn) {
    for (const RaycastHit& hit : Physics3D::SphereCastAll(ray, kCastRadius, distance, attackLayer)) {
        const RayData contact{.rayData = hit, .origin = ray.origin, .angle = angle, .warn = warn, .judgmentTag = true};
        const HitType answer = HitTarger(contact);
        Event_Hit.Raise(contact, answer);
        // The first real contact ends the cast, and the hits after it are dropped. A warning never
        // bounces the dart, and an answer without contact lets the loop go on to the next hit.
        if (!warn && MadeContact(answer)) return Bounce(hit.normal);
    }
}

void Dart::Bounce(Vec2 normal) {
    const Vec2 velocity = _rigidbody2D->Velocity();
    const float speed = glm::length(velocity) * Rng().Range(kDullestBounce, kLiveliestBounce);
    // Adding the surface normal to the direction turns the dart away from what it met. Heading
    // (0.6, -0.8) onto a floor with normal (0, 1) gives (0.6, 0.2), and a speed of 10 becomes
    // something between 5 and 11.
    _rigidbody2D->SetVelocity(Normalized(Normalized(velocity) + normal) * speed);
    detecting_ = false;
}

HitType Dart::HitTarger(const RayData& value) {
    const auto hit = Admit(Extend_A::TryGetScriptFromRayData<IReceiveAttack>(value.rayData), value, Owner().Position());
    if (!hit) return HitType::空;

    HitData_Enemy blow{
        .attacker = RefTo(*this), .transform = RefTo(Owner()), .hitData = hit->data_Wepon, .isFlight = true};
    if (value.warn) {
        auto* wary = hit->target->transform().Get<IBeforehand>();
        // The insert succeeds only for an id not yet in the set, so the casts of later steps do
        // not warn the same target again. The warning goes out before the offset and the attack
        // values are filled in.
        if (wary && H_W.insert(hit->target->id).second) wary->Forewarning(blow);
        return HitType::空;
    }
    blow.offset = value.origin - Owner().Position();
    blow.SetAttackDate(_attackData, ATK);
    const HitType answer = hit->target->ReceiveAttack(blow);
    Settle(*hit, answer, Landing(answer, *hit->target, value, hit->data_Wepon.position_HitPoint));
    return answer;
}

void Dart::Hit_VFX(HitType type, Vec3 pos, Vec3 ang) {
    const bool landed = type == HitType::击中;
    const AudioClipPtr& impact = audioClips.at(landed ? kHitSound : kGuardSound);
    _audioSource->PlayOneShot(impact);
    // A contact adds a second sound to the first: the same impact again for 击中 or 格挡, and the
    // deflect sound for other contacts.
    if (MadeContact(type))
        _audioSource->PlayOneShot(landed || type == HitType::格挡 ? impact : audioClips.at(kDeflectSound));

    Object& effect = Instantiate(landed ? vfx_hit : vfx_Defense);
    effect.SetPosition(pos);
    effect.SetEuler(ang);
    effect.SetActive(true);
    Extend_C::PlayParticles(effect);
    Destroy(effect, kLitterSeconds);
}

}  // namespace thornveil::ZavAI
