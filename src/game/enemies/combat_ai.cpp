/*
 * Holds what the fighting enemies share: their start, the timers of each frame, and the sums that
 * turn distances into pushes. StartMethod caches the ranges of the first attack entry and starts a
 * routine that advances hit-stop, pressure and buffs before it raises BaseUpdate, so listeners see
 * this frame's values. The range checks measure against the hero and the limits in
 * `_mobileModules`, and the lunges build on them.
 */
#include "game/enemies/combat_ai.hpp"

#include "game/combat/weapon_a.hpp"
#include "game/hero/main.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float kLongestHitStopSeconds = 0.3f;
constexpr float kSlowestAttackSpeed = 0.05f;
constexpr float kAttackSpeedRecovery = 20;   ///< Per second.
constexpr float kPressureCeiling = 3;        ///< Times the tolerance.
constexpr float kPressureEbb = 1.0f / 3;     ///< Per second.
constexpr float kShortestBlindLunge = 0.4f;  ///< Of the average range.
constexpr float kLongestBlindLunge = 0.6f;

/// A second weapon, such as a shield, is inactive until its owner has started.
Weapon_A* MainWeapon(const Object& fighter) {
    for (Weapon_A* weapon : fighter.GetAllInChildren<Weapon_A>()) {
        if (weapon->Owner().IsActive()) return weapon;
    }
    return nullptr;
}

}  // namespace

template <class T>
void ComBatAI<T>::StartMethod() {
    CombatModule::StartMethod();
    attackattributeA = AttackAttributes.at(0);
    attackRange_Average = attackattributeA.averageDistance();
    attackRange_Max = attackattributeA.maxDistance;
    attackRange_Min = attackattributeA.minDistance;
    _weapon = RefTo(MainWeapon(Owner()));
    StartRoutine(UpdateBaseMethode());

    // The attributes go in first, because health and STR are then filled to their maxima.
    SetBaseAttributes(parameters.attributes);
    HP = static_cast<float>(MaxHP());
    STR = static_cast<float>(MaxSTR());
}

template <class T>
Routine ComBatAI<T>::UpdateBaseMethode() {
    while (true) {
        const float elapsed = Time().DeltaTime();
        transitionTime -= elapsed;
        _mobileModules.dashTime -= elapsed;
        UpdateHitStop(elapsed);
        UpdatePressure(elapsed);
        UpdateBuffs(elapsed);
        BaseUpdate.Raise();
        co_await NextFrame();
    }
}

template <class T>
void ComBatAI<T>::UpdateHitStop(float elapsed) {
    hitTime -= elapsed;
    // The longer the stop still has to run, the slower the attack: 0.2 s left gives a speed of
    // 0.1, and 0.28 s or more gives the floor of 0.05. Once it is over, the speed climbs back to 1
    // at 20 per second.
    attackSpeed = hitTime > 0 ? std::clamp(kLongestHitStopSeconds - hitTime, kSlowestAttackSpeed, 1.0f)
                              : MoveTowards(attackSpeed, 1, kAttackSpeedRecovery * elapsed);
    _animator->SetFloat(Main::AttackSpeed, currentAttributes.AttackSpeed * attackSpeed);
}

template <class T>
void ComBatAI<T>::UpdatePressure(float elapsed) {
    float& pressure = parameters.getHurtTime;
    // Reeling adds one per second, up to three times the tolerance; otherwise it drains at a third
    // of that, so one second of reeling takes three to wear off. It may sink below zero, which is
    // why reeling counts from zero at the least.
    pressure = IsReeling() ? MoveTowards(std::max(pressure, 0.0f), kPressureCeiling * parameters.maxTolerance, elapsed)
                           : pressure - kPressureEbb * elapsed;
}

template <class T>
bool ComBatAI<T>::IsReeling() const {
    return IsTag(Main::GetHurt) || NextTag(Main::GetHurt) || IsTag(Main::After_Defense);
}

template <class T>
CombatModule& ComBatAI<T>::_target() const {
    return Main::GetCombat();
}

template <class T>
void ComBatAI<T>::PlayClip_AudioVFX(int index) {
    if (_audioSource) _audioSource->PlayOneShot(_audioClips.at(index));
}

template <class T>
const AttackData* ComBatAI<T>::GetAttackData(int Id) const {
    // Ids count up from kFirstAttackId, so that id plus 2 finds entry 2. An id outside the table
    // gives null.
    const int index = Id - kFirstAttackId;
    return index >= 0 && index < std::ssize(AttackAttributes) ? &AttackAttributes[index] : nullptr;
}

template <class T>
float ComBatAI<T>::GetTargetPosition(float deviation) const {
    const float point = targetPosition().x + deviation;
    // A point outside the limits is mirrored to the hero's other side: with a maximum of 10, the
    // hero at 8 and a deviation of 3, 11 becomes 5. The mirrored point isn't checked again.
    const bool outside = point > _mobileModules.location_Max || point < _mobileModules.location_Min;
    return outside ? targetPosition().x - deviation : point;
}

template <class T>
bool ComBatAI<T>::AdequateDistance(Vec2 from, float distance, bool facingRight, bool front) const {
    // Facing left and asking about the space behind also means right, hence the comparison.
    // Landing exactly on a limit counts as no room.
    const bool toTheRight = facingRight == front;
    return toTheRight ? from.x + distance < _mobileModules.location_Max
                      : _mobileModules.location_Min < from.x - distance;
}

template <class T>
bool ComBatAI<T>::MayAttack(const AttackEntry& attributes) const {
    // The hero's slide shortens the gap whichever way he is sliding: 5 away with a slide of 2 is
    // judged as 3.
    return attributes.GetAttackResult(targetDistace() - std::abs(TargetSlide())) == AttackResult::Wit;
}

template <class T>
float ComBatAI<T>::TargetSlide() const {
    const Body* body = _target()._rigidbody2D.Get();
    return body ? Extend_C::GetDashDistance(*body, false) : 0;
}

template <class T>
void ComBatAI<T>::Push(float distance, bool right) {
    Extend_C::AddFixedDistanceForce(*_rigidbody2D, distance, right);
}

template <class T>
void ComBatAI<T>::Pursue(float distance, bool right, float slideCap) {
    Extend_C::AddFixedDistanceForce(*_rigidbody2D, *_target()._rigidbody2D, distance, right, slideCap);
}

// Too near, he is pushed to make up the difference to the average range. In range he covers half
// of what lies beyond the minimum; somewhat farther out, all of it; farther still, or too near
// without facing the hero, he makes a random short lunge.
template <class T>
void ComBatAI<T>::AttackDashing() {
    Body& body = *_rigidbody2D;
    const AttackEntry& attack = attackattributeA;
    const float gap = targetDistace();
    const AttackResult range = attack.GetAttackResult(gap);
    if (range == AttackResult::Min && towards_Target()) {
        return Extend_C::AddFixedDistanceForce(body, body, attack.averageDistance() - gap, !onRight(),
                                               attackRange_Average);
    }

    const float pastMin = gap - attack.minDistance;
    // With a range of 1 to 3, a gap of 2 gives a lunge of 0.5 and a gap of 4 one of 3, while 5 or
    // more is no longer aimed.
    const bool aimed = range != AttackResult::Min && pastMin < 2 * (attack.maxDistance - attack.minDistance);
    const float lunge = !aimed ? attackRange_Average * Rng().Range(kShortestBlindLunge, kLongestBlindLunge)
                        : range == AttackResult::Wit ? pastMin / 2
                                                     : pastMin;
    // A slide that already carries him farther is left alone, since a new push would only shorten
    // it.
    if (lunge < Extend_C::GetDashDistance(body, false)) return;
    if (aimed) {
        Extend_C::AddFixedDistanceForce(body, body, lunge, direction_Right(), Extend_C::kSlideCap);
    } else {
        PushForward(lunge);
    }
}

// The bodies above are visible only here, so another base class needs its own line to link.
template class ComBatAI<MovingModule>;

}  // namespace thornveil::ZavAI
