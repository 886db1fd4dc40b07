/*
 * Carries the hero's attacks from the end of a press to the result of the hit. EndAttack turns a
 * short press into a request to the animator; clip events then reach Event, which arms the weapon
 * under an attack id and adds the lunge, the flash or the guard window. On contact HitObject maps
 * that id to an entry of the attack table, builds the blow and hands it to the target, whose
 * answer decides what follows. FlightAttack is a separate road, steered by the stick while
 * onAttack holds.
 */
#include "engine/physics/physics_3d.hpp"
#include "game/data/global_variables.hpp"
#include "game/data/level_role.hpp"
#include "game/data/motion.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kLongestTapSeconds = 0.3f;
constexpr float kAttackRequestSeconds = 0.25f;
constexpr float kTargetProbeRadius = 0.5f;
constexpr float kFlashRange = 30;
constexpr float kFlashArrivalGap = 1.5f;

constexpr int kGuardEvent = 50;
constexpr int kFlashEndEvent = 778;
constexpr float kTiredWindowShare = 0.834f;

/// What an attack id means on a hit.
struct Blow {
    Main_Combat::攻击属性顺序 entry;
    // When set, FollowUp moves the hero after the blow meets a fighter, whatever the fighter's
    // answer was.
    bool followUp;
};

Blow BlowOf(int attackId) {
    using Entry = Main_Combat::攻击属性顺序;
    switch (attackId) {
        case 1:
        case 2:
        case 3:
        case 4: return {Entry::普通攻击, true};
        case 5:
        case Main_Combat::双倍攻击:
        case Main_Combat::kFollowThrough: return {Entry::双倍攻击, true};
        case Main_Combat::闪现攻击: return {Entry::闪现攻击, true};
        case Main_Combat::破招攻击: return {Entry::破招攻击, false};
        case Main_Combat::线段攻击: return {Entry::线段攻击, false};
        default: return {Entry::NoAttack, false};
    }
}

}  // namespace

void Main_Combat::EndAttack(double heldSeconds) {
    onAttack = false;
    // A press of 0.3 seconds or more only clears onAttack, which ends the loop in Fly; a shorter
    // one also requests an attack.
    if (heldSeconds >= kLongestTapSeconds) return;
    attack_Time = kAttackRequestSeconds;
    _animator->SetBool(Main::Attack, true);
    RoleAction(RoleActions::LaunchAttack);
}

void Main_Combat::WaitAttack() {
    if (IsTag(Main::After_Defense) || IsTag(Main::Defense) || IsTag(Main::Unrestricted)) {
        StartAttackInterrupt(Hud::actions().Player.Attack);
    }
}

void Main_Combat::Event(int value) {
    switch (value) {
        case 攻击结束:
        case -1:
            hit_Time = 0;
            if (_weapon->attributeID == 4) PlayClip(hero::Sound::Flourish);
            return _weapon->SetActive(value, true);
        case 1:
        case 2:
        case 5:
        case 7:
            _weapon->SetActive(value, true);
            Lunge(1);
            return RoleAction(RoleActions::Attack, value);
        case 3:
        case 4:
            // An event that comes when he is out of both attack tags is dropped whole, before the
            // lunge, the sound and the arming.
            if (!IsTag(Main::Attack) && !IsTag(Main::After_Attack)) return;
            Lunge(1);
            PlayClip(hero::Sound::HeavyCut);
            _weapon->SetActive(value, false);
            return RoleAction(RoleActions::Attack, value);
        case 8: _weapon->SetActive(value, true); return RoleAction(RoleActions::Attack, value);
        case kGuardEvent: return OpenGuardWindow();
        case 双倍攻击: _weapon->SetActive(value, true); return Lunge(2);
        case 闪现攻击: FlashStrike(); return _weapon->SetActive(value, true);
        case 破招攻击:
            if (_weapon->isActive() && _weapon->attributeID == value) return;
            return _weapon->SetActive(value, true);
        case kFollowThrough: return _weapon->SetActive(value, true);
        // Arms under another id than the event's own, so that hits from here on count as 双倍攻击.
        case kFlashEndEvent: return _weapon->SetActive(双倍攻击, true);
        default: return;
    }
}

void Main_Combat::OpenGuardWindow() {
    // The full window costs nothing once recovery_Wait_STR has run out. Before that, a guard with
    // strength left shortens a window of 0.3 seconds to about 0.25, and one without strength
    // leaves defenceTime as it was.
    if (recovery_Wait_STR <= 0) {
        defenceTime = perfectDEF_U();
        STRLoss(0, 1);
    } else if (IsTag(Main::Defense) || IsTag(Main::Unrestricted)) {
        if (STR <= 0) {
            STRLoss(static_cast<float>(MaxSTR()), 2.5f);
        } else {
            STRLoss(ShareOfSTR(4), 2);
            defenceTime = perfectDEF_U() * kTiredWindowShare;
        }
    }
    PlayClip(hero::Sound::Stance);
}

void Main_Combat::Lunge(float factor) {
    const auto hit = Physics3D::SphereCast({datumPosition->Position(), Vec3(Forward(), 0)}, kTargetProbeRadius,
                                           factor * Main::Attack_Max, attackTaget);
    const Body* target = hit ? hit->object->Root().Get<Body>() : nullptr;
    // With nobody in reach the step is random: a factor of 2 gives 1.8 to 3.
    if (!target) return AddForece(Rng().Range(0.9f, 1.5f) * factor, direction_Right(), AddType::Attack);

    // Step to sword's length, so that a chain neither falls short nor carries him through his opponent.
    const float gap = std::abs(target->Owner().Position().x - position().x);
    // If Attack_Min were 1 and Attack_Wit 2, a gap of 3 would give 1 forward, a gap of 0.4 would
    // give 0.6 back, and a gap of 1.5 no step.
    const float advance = gap - std::clamp(gap, Main::Attack_Min, Main::Attack_Wit);
    AddForece(*target, std::abs(advance), direction_Right() == (advance >= 0), AddType::Attack);
}

void Main_Combat::FlashStrike() {
    if (StickAtRest()) return AddForece(*_rigidbody2D, Main::Attack_Max, direction_Right(), AddType::Attack);

    const auto hit = Physics3D::SphereCast({datumPosition->Position(), Vec3(Normalized(Stick()), 0)},
                                           kTargetProbeRadius, kFlashRange, attackTaget);
    if (!hit) return AddForece(*_rigidbody2D, 2 * Main::Attack_Max, direction_Right(), AddType::Attack);

    CreatePhantom(hero::kCyan, 0);
    const Vec2 target = hit->object->Root().Position();
    // He must turn before the landing point is worked out, because Forward() has to point at the
    // target for him to arrive on the near side.
    direction_Right(position().x <= target.x);
    _rigidbody2D->SetPosition(CurrentLevel::BetweenWalls(target - Forward() * kFlashArrivalGap));
}

void Main_Combat::FlightAttack() {
    CrossFadeInFixedTime(hero::kFlight, 0.1f, true);
    StartRoutine(Fly());
}

Routine Main_Combat::Fly() {
    const float dashDistance = GlobalVariables::GetVariables().dashDistance;
    Vec2 heading = StickOrForward();
    Extend_C::AddFixedDistanceForce(*_rigidbody2D, heading, dashDistance / 2);
    // During the fade the flight is only the next state, and the IsName test below would end the
    // routine at once.
    co_await FramesWhile([this] { return NextName(hero::kFlight); });

    for (co_await NextStep(); onAttack; co_await NextStep()) {
        heading = StickOrForward();
        // Leaving the flight state ends the routine without the closing strike, which is kept for
        // a flight ended by onAttack.
        if (!IsName(hero::kFlight)) co_return;
        if (glm::length(_rigidbody2D->Velocity()) < flightForce) _rigidbody2D->SetVelocity(heading * flightForce);
    }
    Extend_C::AddFixedDistanceForce(*_rigidbody2D, heading, dashDistance);
    _animator->Play(hero::kFlightStrike);
}

HitType Main_Combat::HitObject(const HitData_Wepon& value) {
    const HitData& hit = value.data_Wepon;
    const auto [entry, followUp] = BlowOf(hit.id);
    if (entry == 攻击属性顺序::NoAttack) return HitType::空;

    HitData_Enemy blow{.attacker = RefTo(*this), .transform = RefTo(Owner()), .hitData = hit};
    blow.SetAttackDate(AttackAttributes.at(static_cast<std::size_t>(entry)), static_cast<float>(ATK()));
    if (entry == 攻击属性顺序::线段攻击) blow.offset = hit.position_Origina() - position();

    const auto* fighter = value.target->GetBaseObjcet<CombatModule>();
    // A warning only announces the blow: ReceiveAttack is not called and the hero does not follow
    // up.
    if (fighter && hit.warn()) {
        if (auto* wary = fighter->Owner().Get<IBeforehand>()) wary->Forewarning(blow);
        return HitType::空;
    }
    const HitType result = HitObject(value, blow, true);
    if (fighter && followUp) FollowUp(*fighter);
    return result;
}

HitType Main_Combat::HitObject(const HitData_Wepon& value, const HitData_Enemy& blow, bool shake) {
    IReceiveAttack& target = *value.target;
    const Vec3 hitPoint = value.data_Wepon.position_HitPoint;
    const HitType result = target.ReceiveAttack(blow);

    if (result == HitType::击中) {
        hit_Time = retardTime;
        if (shake) ShakeToward(hitPoint, 1, shakeMode::Hit);
        // HP is read after ReceiveAttack, so it already counts this blow.
        if (!ignoreAttack && target.HP <= 0) OfferFinisher(target);
    } else if (result == HitType::格挡) {
        hit_Time = retardTime * 0.5f;
    } else if (result == HitType::破招) {
        Main::CurvesTime(1, true, Main::kSlowMotionCurve);
        if (shake) ShakeToward(hitPoint, 2, shakeMode::Parrying);
        RoleAction(RoleActions::BreakTargetAttack, RefTo(target.GetBaseObjcet<CombatModule>()));
    }
    RoleAction(RoleActions::AttackHit, AttackHitData{result, value, blow});
    return result;
}

void Main_Combat::OfferFinisher(IReceiveAttack& target) {
    auto* victim = target.GetBaseObjcet<CombatModule>();
    if (!victim || victim->isDeath) return;
    if (auto* enemy = target.GetBaseObjcet<IEnemy>()) enemy->Interrupt(1);
    Executions.at(0).Initialization(*this, *victim, true);
}

void Main_Combat::FollowUp(const CombatModule& target) {
    attackSpeed = hit_Retard;
    if (NextTag(Main::GetHurt)) return;

    _rigidbody2D->SetVelocity({0, 0});
    const float gap = std::abs(target.position().x - position().x);
    // Too close, he is pushed back: with Attack_Min 1 and Attack_Wit 2, a gap of 0.6 gives 1.4
    // away from his facing.
    if (gap < Main::Attack_Min) {
        AddForece(Main::Attack_Wit - gap, !direction_Right(), AddType::Attack);
    } else if (target._rigidbody2D) {
        AddForece(*target._rigidbody2D, Extend_C::GetDashDistance(*_rigidbody2D, true), direction_Right(),
                  AddType::Attack);
    }
}

}  // namespace thornveil
