/*
 * Runs the boss's fight: it sets up his afterimages, strings attacks together, and shapes the hits
 * that he and they land. `MainAttackMethod` loops through approach, attack and `FollowUp`, and
 * `attackIndex` is the choice that these steps share, so it has to be set before the range is
 * looked up. On the hitting side, `attackData` can replace the usual table for one blow, and
 * passing blows get an origin of their own.
 */
#include "game/enemies/boss/enemy_boss.hpp"

#include "engine/physics/collider_shapes.hpp"
#include "game/combat/attack_detection.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/random_picks.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;

constexpr int kPhantomCount = 10;
constexpr int kOpeningAttack = 6;
/// How far behind a passing blow is taken to come from, so that the hero meets it on the side that it came from.
constexpr float kPassingBlowOrigin = 3;

int AnyAttackBut(int index) {
    return Extend_C::Range(index, {1, 2, 3, 4, 5, 6});
}

}  // namespace

void Enemy_Boss::StartMethod() {
    attackIndex = AnyAttackBut(attackIndex);
    ComBatAI_A::StartMethod();
    // The path includes the controller's name: a controller called "Boss" needs a template at
    // "Phantom/Boss".
    phantoms = ObjectPooling<Phantom>("Phantom/" + _animator->ControllerName(), kPhantomCount, true);

    // His afterimages slide along the floor as he does.
    const CircleCollider& own = Owner().Require<CircleCollider>();
    for (const auto& phantom : phantoms) {
        phantom->Owner().layer = Owner().layer;
        auto& circle = phantom->Owner().Add<CircleCollider>();
        circle.radius = own.radius;
        circle.offset = own.offset;
        circle.friction = own.friction;
    }
}

void Enemy_Boss::OnDestroy() {
    ComBatAI_A::OnDestroy();
    phantoms.Dispose();
}

bool Enemy_Boss::WantsToAttack() const {
    // There are two ways in: the wait is over and he is unrestricted, or tolerance lets him start
    // early, unless he is in an interrupt.
    const bool due = interval_ATK < 0 && IsTag(Words::Unrestricted);
    return (due || (parameters.Tolerance() && !IsTag(Words::Interrupt))) && _mobileModules.isEnabled;
}

Routine Enemy_Boss::MainAttackMethod() {
    towards_Target(true);
    attackIndex = AnyAttackBut(attackIndex);
    for (int n = Rng().Range(3, 6); n > 0; --n) {
        // While `first` is false the pick gives way to attack 6, `B_3`. The exchange sets the
        // flag, so later rounds keep their own pick.
        if (!std::exchange(first, true)) attackIndex = kOpeningAttack;
        fight(true);
        _mobileModules.attackDistance = A_A().averageDistance();
        co_await PreAttackProcess(A_A(), MarkedDash());
        co_await StartAttack(attackIndex, {});

        // After a light attack the heavier ones are open to him; after those he pauses and draws
        // from 1 to 4.
        if (attackIndex <= kLastLightAttack) {
            attackIndex = Extend_C::Range(attackIndex, {1, 4, 5, 6});
        } else {
            co_await Seconds(Rng().Range(0.15f, 0.3f));
            attackIndex = Extend_C::Range(attackIndex, {1, 2, 3, 4});
        }
        // `attackIndex` already names the next attack, but `attackDistance` was set for the one
        // just made.
        co_await FollowUp();
        getHurtLevel = 受伤反馈::一级;
    }
    fight(false);
    _mobileModules.canDash(true);
    co_await CrossFadeWhenAllowed(Words::MoveOrIdle, 0.2f);
    interval_ATK = parameters.attackInterval * Rng().Range(0.7f, 1.1f);
}

/// Between two attacks: now and then the cross strike, and otherwise often a dash away.
Routine Enemy_Boss::FollowUp() {
    if (towards_Target() && Rng().Range(0, 3) == 1) {
        co_await C_A(1);
    } else if (_mobileModules.canDash() && Rng().Range(0, 3) != 0) {
        // A distance of 1.5 gives a stop of 2 and a dash of 3; a distance of 6 gives 4 and 5.
        const float stop = std::clamp(_mobileModules.attackDistance, 2.0f, 4.0f);
        co_await Dash(stop + 1, stop, towards_Target() ? kBackward : kForward);
    }
}

Routine Enemy_Boss::PreAttackProcess(AttackEntry data, DashModule dash) {
    co_await ComBatAI_A::PreAttackProcess(data, std::move(dash));
    // With an `Interval_Dash` of 4, a `dashTime` of 3 skips the extra dash and one of 2 allows it.
    if (attackIndex > kLastLightAttack || _mobileModules.dashTime > 0.5f * _mobileModules.Interval_Dash) co_return;
    // The level is at its lowest during the dash back, and 三级 as he goes into the attack.
    getHurtLevel = 受伤反馈::零级;
    co_await DashBack(A_A().averageDistance());
    getHurtLevel = 受伤反馈::三级;
}

Routine Enemy_Boss::StartAttack(int index, std::any condition) {
    // The pointer form of the cast gives null instead of throwing, so the empty condition from
    // `MainAttackMethod` means 变换击 on and 直接变换击 off.
    const auto* flags = std::any_cast<std::array<bool, 2>>(&condition);
    变换击 = !flags || (*flags)[0];
    直接变换击 = flags && (*flags)[1];
    // Any index other than 4, 5 or 6 goes to `A_B`.
    co_await (index == 6 ? B_3() : index == 5 ? B_2() : index == 4 ? B_1() : A_B(index));
}

const AttackData* Enemy_Boss::GetAttackData(int Id) const {
    // A set `attackData` overrides the id until `After_HitObject` clears it.
    if (attackData) return attackData;
    if (Id == B1_Tag || Id == B2_Tag || Id == C_tag) return &AttackAttributes.at(0);
    return Id == B3_Tag ? &AttackAttributes.at(1) : ComBatAI_A::GetAttackData(Id);
}

void Enemy_Boss::Event(int value) {
    switch (value) {
        case 0: return _weapon->SetActive(value, true);
        case 1:
        case 51: return PlayClip_AudioVFX(1);
        case 50: return PlayClip_AudioVFX(2);
        case 52: return PlayClip_AudioVFX(3);
        case 100:
        case 101:
        case 102:
            // An event from a clip that has already given way must not arm the blade.
            if (!IsTag(Words::Attack)) return;
            AttackDashing();
            return _weapon->SetActive(value, true);
        default: return;
    }
}

bool Enemy_Boss::CanHitObject(const HitData_Wepon& value) {
    // An afterimage's hit skips the base class's check, unless he is in an interrupt; then that
    // check decides.
    return (value.data_Wepon.rayData.attackTag == Phantom::TagName && !IsTag(Words::Interrupt)) ||
           ComBatAI_A::CanHitObject(value);
}

HitData_Enemy Enemy_Boss::GetHItData(const HitData_Wepon& value) {
    HitData_Enemy blow = ComBatAI_A::GetHItData(value);
    const RayData& ray = value.data_Wepon.rayData;
    const CombatModule* passing = value.data_Wepon.id == B1_Tag ? this : nullptr;
    if (ray.attackTag == Phantom::TagName) passing = ray.baseObjcet ? ray.baseObjcet->Get<Phantom>() : nullptr;
    // For a passer facing right the origin lies 3 to the left, and for one facing left 3 to the
    // right.
    if (passing) blow.offset = {-kPassingBlowOrigin * passing->FacingSign(), 0, 0};
    return blow;
}

void Enemy_Boss::After_HitObject(const HitData_Wepon& value, HitType /*type*/) {
    attackData = nullptr;
    if (value.data_Wepon.id != B1_Tag) return;
    // The sign of the remaining slide gives the direction: -2 means pursuing 2 to the left.
    const float slide = Extend_C::GetDashDistance(*_rigidbody2D, false);
    Pursue(std::abs(slide), slide > 0);
}

}  // namespace thornveil::ZavAI
