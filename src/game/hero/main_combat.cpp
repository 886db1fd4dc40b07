/*
 * Keeps the hero's condition as a fighter current: timers, footing, endurance, attributes, stance
 * and pushes. `Awake` fetches the components that `StartMethod` and the updates rely on.
 * `FixedUpdate` runs down the timers tied to physics steps and probes the terrain, leaving
 * `contact_Direction` for the movement code; `Update` runs down the rest and sets the animation's
 * speed. The pushes all pass through `AddForce`, which decides whether their cause counts at the
 * moment.
 */
#include "game/hero/main_combat.hpp"

#include "engine/physics/hit_shape.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/resources.hpp"
#include "game/combat/attack_curve_list.hpp"
#include "game/combat/buff_base.hpp"
#include "game/combat/scene_object.hpp"
#include "game/combat/weapon_a.hpp"
#include "game/data/motion.hpp"
#include "game/data/settings_registry.hpp"
#include "game/hero/main.hpp"
#include "game/hero/player_attributes_buff.hpp"

namespace thornveil {

namespace {

constexpr int kPhantomCount = 5;
constexpr float kStanceBlendSeconds = 0.2f;
constexpr float kHitStopRecoveryPerSecond = 2;
constexpr float kMostBorrowedSlide = 1;  // units of a reference body's slide that a push makes up for

constexpr float kProbeRadius = 0.15f;
const Vec2 kFootProbe{0, -0.2f};
const Vec2 kRightProbe{0.2f, 1.5f};
const Vec2 kLeftProbe{-0.2f, 1.5f};

}  // namespace

void Main_Combat::Awake() {
    baseAttributes = {.ATK = 125, .DEF = 150, .MaxHP = 3588, .MaxMP = 1250, .AttackSpeed = 1, .MoveSpeed = 2.5f};
    _rigidbody2D = RefTo(Owner().Get<Body>());
    _weapon = RefTo(Owner().GetInChildren<Weapon_A>());
    _input = RefTo(Owner().Get<Main_Input>());
    _audioSource = RefTo(Owner().Get<AudioSource>());
    Owner().Add<SceneObject>();
    Event_Interrupt.Subscribe(*this, [this] { _weapon->Disarm(); });
    // This comes after the base values are set, because the current ones are worked out from them.
    UpdateCharacterAttributes();
}

void Main_Combat::StartMethod() {
    CombatModule::StartMethod();
    direction_Right(true);
    attackCurve = AttackCurveList::GetValue(_animator->ControllerName());
    phantoms = ObjectPooling<Phantom>("Phantom/" + _animator->ControllerName(), kPhantomCount, true);
    Resources::Load<Template>("VFX_1");
    SettingsRegistry::BindingEffectVol(*_audioSource);
    HP = 1;
}

void Main_Combat::FixedUpdate() {
    const float step = Time().DeltaTime();
    transitionTime -= step;
    lockTime -= step;
    ProbeTerrain();
    attack_Time -= step;
    // The request is a bool held up for as long as the timer lasts, so a tap made slightly early
    // still reaches the animator.
    _animator->SetBool(Main::Attack, attack_Time >= 0);
    shakeSworldTime -= step;
    UpdateBuffs(step);
}

void Main_Combat::Update() {
    const float frame = Time().DeltaTime();
    forewarning -= frame;
    defenceTime -= frame;
    recovery_Wait_STR -= frame;

    // During hit-stop the factor is 0.7; afterwards it climbs back to 1 at 2 per second, which
    // takes 0.15 s.
    attackSpeed = hit_Time > 0 ? hit_Retard : MoveTowards(attackSpeed, 1, kHitStopRecoveryPerSecond * frame);
    if (recovery_Wait_STR < 0) {
        const auto full = static_cast<float>(MaxSTR());

        // The rate is the missing part plus a fifth of the maximum. With 40 of 100 it starts at 60
        // + 20 = 80 per second and slows toward 20; without the fifth it would creep up on the
        // maximum ever more slowly.
        STR = MoveTowards(STR, full, frame * (std::abs(full - STR) + ShareOfSTR(5)));
    }
    _animator->SetFloat(Main::AttackSpeed, currentAttributes.AttackSpeed * attackSpeed);

    // Counted down after its use above, so even a hit-stop shorter than a frame shows for one.
    hit_Time -= frame;
    // Unlike a timer this one is added to, so a debt run up while the key is idle would let any mashing pass.
    onDefenseTimes = std::max(onDefenseTimes - frame, 0.0f);
}

void Main_Combat::ProbeTerrain() {
    const auto touches = [at = Vec2(position())](Vec2 offset) {
        return Physics2D::OverlapCircle(at + offset, kProbeRadius, LayerMask::Of(kTerrainLayer)) != nullptr;
    };
    using enum Trigger_Direction;
    // Read before the contact is overwritten, so the landing sound plays on the step that he
    // touches down and not while he stands.
    const bool wasFalling = contact_Direction != Down && (IsTag(Main::Falling) || IsTag(Main::Sliding));
    // The feet come first: standing on the ground against a wall counts as `Down`. Between two
    // walls the right one wins.
    contact_Direction = touches(kFootProbe) ? Down : touches(kRightProbe) ? Right : touches(kLeftProbe) ? Left : Non;
    _animator->SetBool("Floating", contact_Direction != Down);
    if (wasFalling && contact_Direction == Down) PlayClip(hero::Sound::Land);
}

void Main_Combat::fight(bool value) {
    if (value != state_Fight) PlayClip(hero::Sound::Stance);
    state_Fight = value;
    Hud::Current()->display_Combat(value);
    StartRoutine(thread_SetFight, BlendStance(value ? 1 : 0));
    if (!value) return;
    // Entering a fight enables every hit shape under him, even if he was already in one; leaving
    // it does not disable them.
    for (HitShape* shape : Owner().GetAllInChildren<HitShape>()) shape->SetEnabled(true);
}

Routine Main_Combat::BlendStance(float target) {
    co_await NextFrame();
    // The blend starts from the present value, so a change of mind at 0.5 needs only 0.1 s.
    // `MoveTowards` lands exactly on the target, which is what lets the comparison end the loop.
    for (float stance = _animator->GetFloat(Main::State_Fight); stance != target; co_await NextFrame()) {
        stance = MoveTowards(stance, target, Time().DeltaTime() / kStanceBlendSeconds);
        _animator->SetFloat(Main::State_Fight, stance);
    }
}

void Main_Combat::UpdateCharacterAttributes() {
    CombatModule::UpdateCharacterAttributes();
    // Starting again from the base values keeps a buff from being added twice when this is called
    // repeatedly. Buffs without the player interface are passed over.
    currentPlayerAttributes = basePlayerAttributes;
    for (const auto& buff : buffList) {
        if (auto* change = dynamic_cast<IPlayerAttributesBuff*>(buff.get())) {
            change->UpdateCharacterAttributes(basePlayerAttributes, currentPlayerAttributes);
        }
    }
}

Phantom& Main_Combat::CreatePhantom(Color color, float endTime) {
    Phantom& phantom = phantoms.GetObjcet();
    phantom.Mirror(*this, color, endTime);
    return phantom;
}

void Main_Combat::Retard() {
    if (hit_Time < retardTime / 2) hit_Time = retardTime;
}

void Main_Combat::Setrenderer(bool shown) {
    for (Renderer* renderer : _animator->Owner().GetAllInChildren<Renderer>()) renderer->SetEnabled(shown);
}

void Main_Combat::PlayClip(hero::Sound sound) const {
    // The enum's order must match the template's clip list; `at` throws if the list is too short.
    _audioSource->PlayOneShot(_audioClips.at(static_cast<std::size_t>(sound)));
}

void Main_Combat::ShakeToward(Vec3 point, float strength, shakeMode mode) const {
    // Only the direction from the camera to the point matters; its distance does not change the
    // strength.
    Main_Camera::Shake(Normalized(Vec2(point - Main_Camera::subObject().Position())) * strength, mode);
}

bool Main_Combat::AddForce(AddType cause) const {
    if (ignoreAttack) return false;
    // An attack's push also needs the attack state to be playing with no fade to a hurt or guard
    // state, so a lunge cannot carry him on once he is hit.
    return cause != AddType::Attack || (!NextTag(Main::GetHurt) && !NextTag(Main::Defense) && IsTag(Main::Attack));
}

void Main_Combat::AddForece(float distance, bool toRight, AddType cause) {
    if (AddForce(cause)) Extend_C::AddFixedDistanceForce(*_rigidbody2D, distance, toRight);
}

void Main_Combat::AddForece(const Body& reference, float distance, bool toRight, AddType cause) {
    if (AddForce(cause))
        Extend_C::AddFixedDistanceForce(*_rigidbody2D, reference, distance, toRight, kMostBorrowedSlide);
}

void Main_Combat::AddForece(Vec2 direction, float distance, AddType cause) {
    if (AddForce(cause)) Extend_C::AddFixedDistanceForce(*_rigidbody2D, direction, distance);
}

Vec2 Main_Combat::Stick() const {
    return _input->axisMovement;
}

void Main_Combat::FaceStick() {
    if (Stick().x != 0) direction_Right(Stick().x > 0);
}

}  // namespace thornveil
