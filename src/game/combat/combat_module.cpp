/*
 * Sets up what fighters share and drives their facing, fades and clip events. Starting gathers the
 * components first, since the event relay is then added to the animator's object. From there clip
 * events reach the fighter's handler, and one of them turns it into a corpse.
 */
#include "game/combat/combat_module.hpp"

#include "engine/physics/hit_shape.hpp"
#include "game/combat/zav_skinned_mesh_renderer.hpp"

namespace thornveil {

namespace {

constexpr const char* kExtendedClip = "ExtendedClip";
constexpr float kSideOnDegrees = 90;

}  // namespace

void CombatModule::Start() {
    id = InstanceId();
    _rigidbody2D = RefTo(Owner().Get<Body>());
    _animator = RefTo(Owner().GetInChildren<Animator>());
    _zavSkinnedMeshRenderer = RefTo(Owner().GetInChildren<ZavSkinnedMeshRenderer>());
    _collider = RefTo(Owner().Get<Collider>());
    StartMethod();
}

void CombatModule::StartMethod() {
    _animatorEvent = RefTo(_animator->Owner().Add<AnimatorEvent>());
    Event_Animation().Subscribe(*this, [this](int value) {
        // The handler runs before the corpse step, so it still finds the body and hit shapes in
        // place.
        Event(value);
        if (value == kCorpseEvent) BecomeCorpse();
    });
}

void CombatModule::BecomeCorpse() {
    for (HitShape* shape : Owner().GetAllInChildren<HitShape>()) Destroy(*shape);
    if (_rigidbody2D) Destroy(*_rigidbody2D);
}

void CombatModule::OnDestroy() {
    RoleAction(RoleActions::Destroy, RefTo(*this));
}

void CombatModule::RoleAction(RoleActions roleActions, const RoleValue& value) const {
    Event_RoleAction.Raise(roleActions, value);
}

const AttackEntry& CombatModule::A_A() const {
    // Takes a plain index or an attack id: 2 and 102 both select entry 2. `at` throws when the
    // table has no such entry.
    return AttackAttributes.at(attackIndex < kFirstAttackId ? attackIndex : attackIndex - kFirstAttackId);
}

void CombatModule::direction_Right(bool value) {
    // `exchange` stores the new facing and returns the old one, so an unchanged facing stops here.
    // The facing is kept even when no animator is found below.
    if (std::exchange(_right, value) == value) return;
    const Animator* animator = Owner().GetInChildren<Animator>();
    if (!animator) return;

    // Turning and mirroring together keep the sword arm on the camera's side.
    Object& body = animator->Owner();
    const float sign = value ? 1 : -1;
    body.SetLocalEuler({0, sign * kSideOnDegrees, 0});
    const Vec3 scale = body.LocalScale();
    // Taking the absolute value first makes the sign depend on the facing alone, not on an earlier
    // mirroring.
    body.SetLocalScale({sign * std::abs(scale.x), scale.y, scale.z});
    if (_zavSkinnedMeshRenderer) _zavSkinnedMeshRenderer->UpdateDisplay();
}

bool CombatModule::CrossFadeInFixedTime(std::string_view name, float time, bool ignore) {
    if (!ignore && transitionTime > 0) return false;
    transitionTime = time;
    // A negative time fades as 0, while `transitionTime` keeps the negative value and so holds
    // back no later fade.
    _animator->CrossFade(name, std::max(time, 0.0f));
    _animator->Advance(0);
    return true;
}

void CombatModule::AnimatorBranch(float value) {
    branch = value;
    _animator->SetFloat("AnimatorBranch", value);
}

void CombatModule::ExtendedClip(std::string_view clip) {
    _animator->SetOverride(kExtendedClip, clip);
}

void CombatModule::ExtendedAnimation(std::string_view clip, float time) {
    ExtendedClip(clip);
    _animator->CrossFade(kExtendedClip, time);
    // Set without testing for a running fade, so this one replaces it, and unforced fades are then
    // refused until the time has run down.
    transitionTime = time;
}

}  // namespace thornveil
