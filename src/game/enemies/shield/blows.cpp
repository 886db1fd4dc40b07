// The sword-and-shield enemy's clip events, and what comes of the blows that they arm.

#include "game/enemies/shield/enemy_sword_shield.hpp"

namespace thornveil::ZavAI {

namespace {

/// Those of 100 to 103 and 106 are attack ids as well.
enum ClipEvent {
    kSwordDone = 0,
    kLeapSound = 1,
    kShieldBeatSound = 2,
    kArmourSound = 3,
    kStompSound = 5,
    kBladeSound = 6,
    kHopBack = 50,
    kSnapToRange = 51,
    kShieldDone = 52,
    kJump = 53,
    kShortBlow = 100,
    kMidBlow = 101,
    kLongBlow = 102,
    kLungeThrough = 103,
    kShieldCharge = 104,
    kShieldBash = 105,
    kDive = 106,
    kLanding = 107,
    kFirstFollowUp = 108,
    kSecondFollowUp = 109,
};

constexpr float kHitStopSeconds = 0.1f;
constexpr float kLowestLeap = 0.6f;  ///< Times the usual impulse.
constexpr float kHighestLeap = 1.5f;
constexpr float kAimedDiveDistance = 3;
constexpr float kShortestAim = 0.00001f;
constexpr float kGiveUpFadeSeconds = 0.2f;

}  // namespace

// Turns the numbers in the clips into sounds, movement and armed blows. A sound event doubles as
// the index of its sound, and numbers without a case are ignored.
void Enemy_Sword_Shield::Event(int value) {
    switch (value) {
        case kSwordDone: _weapon->Disarm(); break;
        case kShieldDone: _shield->Disarm(); break;
        case kLeapSound:
        case kShieldBeatSound:
        case kArmourSound:
        case kStompSound:
        case kBladeSound: PlayClip_AudioVFX(value); break;
        case kHopBack:
            PushBack(attackRange_Average);
            PlayClip_AudioVFX(kArmourSound);
            break;
        case kSnapToRange:
            // Places him at the average range on the side where he already stands, at the hero's
            // height. With the hero at x 10 on his right and a range of 2, he lands at 8.
            _rigidbody2D->SetPosition(
                {targetPosition().x + (onRight() ? -attackRange_Average : attackRange_Average), targetPosition().y});
            break;
        case kShortBlow:
        case kMidBlow:
        case kLongBlow:
            ArmSword(value, true);
            // Arming casts at once: a blade that locks there keeps the spacing that the lock has set.
            if (!InHold()) AttackDashing();
            break;
        case kFirstFollowUp:
        case kSecondFollowUp:
            // The follow-ups have no attack data under their own numbers, so they arm as the mid
            // blow.
            ArmSword(kMidBlow, false);
            AttackDashing();
            break;
        case kLungeThrough:
            ArmSword(value, false);
            // With a gap of 1.5 and a `B_4Distance` of 4, the push is 5.5, which carries him past
            // the hero.
            PushForward(targetDistace() + B_4Distance);
            break;
        // The shield events borrow the ids of sword blows, because `GetAttackData` knows neither
        // 104 nor 105.
        case kShieldCharge: ArmShield(kLongBlow); break;
        case kShieldBash:
            AttackDashing();
            ArmShield(kShortBlow);
            break;
        case kJump: Jump(); break;
        case kDive: Dive(); break;
        case kLanding: Land(); break;
        default: break;
    }
}

// Returns null for an id without data. `ArmSword` reads the result without a check, so it must be
// given only ids listed here.
const AttackData* Enemy_Sword_Shield::GetAttackData(int Id) const {
    switch (Id) {
        case kShortBlow:
        case kLungeThrough:
        case kDive: return &AttackAttributes.at(kShort);
        case kMidBlow: return &AttackAttributes.at(kMid);
        case kLongBlow: return &AttackAttributes.at(kLong);
        default: return nullptr;
    }
}

// Both set the level first: arming casts at once, and the hero's answer may already interrupt him.
void Enemy_Sword_Shield::ArmSword(int attackId, bool play) {
    const bool heavy = GetAttackData(attackId)->type_Attack == 攻击类型::重型攻击;
    getHurtLevel = heavy ? 受伤反馈::三级 : 受伤反馈::二级;
    _weapon->SetActive(attackId, play);
}

void Enemy_Sword_Shield::ArmShield(int attackId) {
    getHurtLevel = 受伤反馈::二级;
    _shield->SetActive(attackId, false);
}

void Enemy_Sword_Shield::DisarmBoth() {
    _weapon->Disarm();
    _shield->Disarm();
}

void Enemy_Sword_Shield::Jump() {
    PlayClip_AudioVFX(kLeapSound);
    StopBody();
    // The leap grows with the gap but within limits, height included. With a longest distance of
    // 6, a gap of 3 gives 0.5 and is raised to 0.6, while a gap of 12 gives 2 and is cut to 1.5.
    // The body was stopped first, so old speed does not add to it.
    const float scale = std::clamp(targetDistace() / AttackAttributes.at(kLong).maxDistance, kLowestLeap, kHighestLeap);
    _rigidbody2D->AddImpulse(Vec2(D_UP_Dash.x * FacingSign(), D_UP_Dash.y) * scale);
}

// Aims from the right hand at the hero only when he is over 3 away and faced. Otherwise the dive
// goes forward and down at equal rates. The aim is normalised, so distance does not change the
// strength, and the length check avoids normalising a zero vector.
void Enemy_Sword_Shield::Dive() {
    const bool aimed = targetDistace() > kAimedDiveDistance && direction_Right() == onRight();
    const Vec3 aim =
        aimed ? targetPosition() - _animator->RequireBone("RightHand").Position() : Vec3(FacingSign(), -1, 0);
    StopBody();
    if (glm::length(aim) > kShortestAim) _rigidbody2D->AddImpulse(Vec2(glm::normalize(aim)) * D_Dash);
    ArmSword(kDive, true);
}

// Corrects the spacing after a leap, or gives up the attack if the hero is at least the long
// attack's average distance away. Too far, with a gap of 5 and an average range of 2, he pursues
// for 3. Too near, with a gap of 0.5 and an average distance of 2, he backs off by 1.5, unless the
// hero's slide has reached the cap, when he pushes forward instead.
void Enemy_Sword_Shield::Land() {
    towards_Target(true);
    const float gap = targetDistace();
    if (gap >= AttackAttributes.at(kLong).averageDistance()) {
        CrossFadeInFixedTime(AnimatorVocabulary::MoveOrIdle, kGiveUpFadeSeconds, true);
        return;
    }
    switch (attackattributeA.GetAttackResult(gap)) {
        case AttackResult::Max: return Pursue(std::abs(gap - attackRange_Average), direction_Right());
        case AttackResult::Wit: return AttackDashing();
        case AttackResult::Min:
            return TargetSlide() < Extend_C::kSlideCap ? PushBack(attackattributeA.averageDistance() - gap)
                                                       : PushForward(Extend_C::kSlideCap);
    }
}

HitType Enemy_Sword_Shield::HitObject(const HitData_Wepon& value) {
    const HitType answer = ComBatAI_A::HitObject(value);
    // Only a hit or a block brings the short stop; other answers go back unchanged.
    if (answer != HitType::击中 && answer != HitType::格挡) return answer;
    hitTime = kHitStopSeconds;
    // The lunge and the dive keep their momentum on contact, as they are meant to carry him past
    // the hero.
    const bool passesThrough = value.data_Wepon.id == kLungeThrough || value.data_Wepon.id == kDive;
    if (!passesThrough) StopBody();
    return answer;
}

}  // namespace thornveil::ZavAI
