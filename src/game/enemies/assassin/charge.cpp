// The assassin's fourth attack, in its three stages.

#include "game/enemies/assassin/enemy_assassin.hpp"
#include "game/enemies/attack_scope.hpp"

namespace thornveil::ZavAI {

namespace {

// Clip events.
constexpr int kEndOfBlow = 0;
constexpr int kLaunch = 1;
constexpr int kThrowAndCut = 2;
constexpr int kThrowFan = 3;
constexpr int kSecondLaunch = 4;

constexpr float kFadeSeconds = 0.1f;
constexpr float kOvershoot = 3;  ///< How far beyond the hero a charge is aimed.
constexpr Vec2 kFanSpread{1, 1};
constexpr float kRoomToRetreat = 5;
constexpr float kRetreatEndShare = 0.7f;
constexpr float kHopDistance = 2;
constexpr float kHopEndDistance = 1;

}  // namespace

Routine Enemy_Assassin::Attack_4() {
    // Shared by the clip events, the hit handler and the stages, so the record lives as long as
    // any of them still holds it.
    const auto charge = std::make_shared<Charge>();
    AttackScope scope(*this, [this] {
        _holdingEffect->Stop();
        _weapon->Disarm();  // A wall can end a charge before its clip does.
    });
    scope.OnClipEvent([this, charge](int id) { ChargeEvent(id, *charge); });
    scope.OnHit([charge](HitType answer) { charge->answer = answer; });
    towards_Target(true);

    co_await FirstCharge(charge);
    // Each stage needs contact in the one before. After a miss the answer stays as it was, so both
    // tests fail and the attack ends; after a hit `SecondCharge` starts a fresh record, and the
    // second test then judges the second charge alone.
    if (MadeContact(charge->answer)) co_await SecondCharge(charge);
    if (MadeContact(charge->answer)) co_await Disengage();
    getHurtLevel = 受伤反馈::一级;
    scope.Close();
}

Routine Enemy_Assassin::FirstCharge(std::shared_ptr<Charge> charge) {
    _holdingEffect->Play();
    PlayClip_AudioVFX(kChargeSound);
    getHurtLevel = 受伤反馈::三级;
    CrossFadeInFixedTime("Attack_4_1", kFadeSeconds, true);
    // `ChargeEvent` clears the flag at the launch, so the charge is not judged before he has been
    // pushed.
    co_await StepsWhile([&] { return charge->waiting; });
    co_await UntilDecided(charge);
    _holdingEffect->Stop();
}

Routine Enemy_Assassin::SecondCharge(std::shared_ptr<Charge> charge) {
    _weapon->Disarm();
    getHurtLevel = 受伤反馈::二级;
    // With no room behind him he turns his back on the hero, so that the same backward dash takes him past.
    const bool hasRoom = AdequateDistance(kRoomToRetreat, onRight(), false);
    const float range = AttackAttributes.at(kChargeReach).averageDistance();
    towards_Target(hasRoom);
    // Without room the distance to the hero is added, because he has to get past him first: with a
    // range of 6 and the hero 2 away he dashes 8, with an end distance of 4.2.
    co_await DashAttack(hasRoom ? range : range + targetDistace(), kRetreatEndShare * range, false);

    CrossFadeInFixedTime("Attack_4_2", kFadeSeconds, true);
    *charge = Charge();
    // The fresh record has dropped the first charge's answer, which would end `UntilDecided` at
    // once, and has set the flag for the second launch to clear.
    co_await FramesWhile([&] { return charge->waiting; });
    getHurtLevel = 受伤反馈::三级;
    co_await UntilDecided(charge);
    // Only contact halts him here.
    if (MadeContact(charge->answer)) StopBody();
}

Routine Enemy_Assassin::Disengage() {
    _weapon->Disarm();
    getHurtLevel = 受伤反馈::二级;
    // Measured from the hero's position, not his own, since the question is whether he can land on
    // the far side. If so he turns away and dashes backwards past the hero: at a distance of 1 and
    // a greatest range of 4 that is 9. Otherwise he faces the hero and hops back by 2.
    const bool roomBeyond = AdequateDistance(targetPosition(), attackRange_Average, onRight(), true);
    towards_Target(!roomBeyond);
    co_await (roomBeyond ? DashAttack(targetDistace() + 2 * attackRange_Max, attackRange_Max, false)
                         : DashAttack(kHopDistance, kHopEndDistance, false));
}

Wait Enemy_Assassin::UntilDecided(std::shared_ptr<const Charge> charge) {
    return FramesWhile([this, charge = std::move(charge)] {
        // A wrestle keeps the wait going whatever else holds. Outside one it ends on contact, when
        // he has settled, or when the animator leaves the attack states.
        return inWrestle || (!MadeContact(charge->answer) && !IsSettled() && IsTag(AnimatorVocabulary::Attack));
    });
}

void Enemy_Assassin::ChargeEvent(int id, Charge& charge) {
    switch (id) {
        case kEndOfBlow: _weapon->Disarm(); break;
        case kLaunch:
        case kSecondLaunch:
            // A hero 4 away makes this a push of 7, so the charge carries through him.
            PushForward(targetDistace() + kOvershoot);
            charge.waiting = false;
            // The second argument is true for the first launch only, unlike in the plain attacks,
            // which always pass true.
            _weapon->SetActive(kHeavyBlow, id == kLaunch);
            if (id == kSecondLaunch) PlayClip_AudioVFX(kLungeSound);
            break;
        case kThrowAndCut:
            // The darts go for the hips only if he could turn to the hero, and straight ahead
            // otherwise.
            ShootingDarts(towards_Target() ? AimAt(GetTargetHipsPosition()) : Ahead());
            _weapon->SetActive(kLightBlow, true);
            break;
        case kThrowFan: ThrowFan(kFanSpread); break;
        default: break;
    }
}

}  // namespace thornveil::ZavAI
