// An opponent's life from frame to frame, and its side of its own blows.

#include "game/enemies/combat_ai_a.hpp"

#include "engine/scene/template.hpp"
#include "game/combat/attack_curve_list.hpp"
#include "game/combat/body_space.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil::ZavAI {

namespace {

// Drives an opponent from frame to frame and carries its blows to their targets. Update restores
// endurance, lowers the attack countdown and starts the sequence coroutine once the countdown is
// below zero. When its weapon meets something, HitObject filters the contact and builds the blow,
// and Strike delivers it and turns the answer into hit-stop and endurance loss. Reactions raise
// Event_Interrupt, which comes back here as InterruptAttack and stops the running sequence.
constexpr float kIdlePointSeconds = 1;
constexpr float kGuardedBlowCost = 0.5f;  ///< Of the blow's attack, in endurance.

std::optional<float> HitStopSeconds(HitType answer) {
    switch (answer) {
        case HitType::击中: return 0.2f;
        case HitType::格挡: return 0.15f;
        case HitType::破招: return 0.3f;
        default: return std::nullopt;
    }
}

}  // namespace

void ComBatAI_A::StartMethod() {
    ComBatAI::StartMethod();
    Event_Interrupt.Subscribe(*this, [this] { InterruptAttack(); });
    attackCurve = AttackCurveList::GetValue(_animator->ControllerName());

    _audioSource = RefTo(Owner().Add<AudioSource>());
    _audioSource->spatialBlend = spatialBlend;
    SettingsRegistry::BindingEffectVol(*_audioSource);

    if (const Template bar = FindTemplate("UI/UI_Endurance")) {
        Instantiate(bar).Require<IEnduranceBar>().Initialization(*this, STRUIOffset());
    }
    StartMovement();
}

Vec3 ComBatAI_A::STRUIOffset() const {
    const auto* body = Owner().Get<BodySpace>();
    return {0, body ? body->height : 2.3f, 0};
}

void ComBatAI_A::StartMovement() {
    _mobileModules.initialization(*this, kIdlePointSeconds);
}

void ComBatAI_A::Update() {
    RegenerateEndurance();
    interval_ATK -= Time().DeltaTime();
    // The countdown goes on falling below zero while a sequence runs, so the handle is what
    // prevents a second one from starting.
    if (!thread_Attack && WantsToAttack()) StartAttackSequence();
}

void ComBatAI_A::RegenerateEndurance() {
    const float elapsed = Time().DeltaTime();
    const auto most = static_cast<float>(MaxSTR());
    if (recovery_Wait_STR > 0) {
        recovery_Wait_STR -= elapsed;
    } else {
        // The step is scaled by the maximum, so a full refill takes Recovery_MP seconds whatever
        // the size of the bar: with a maximum of 120 it gains 2 a second.
        STR = MoveTowards(STR, most, elapsed * most / Recovery_MP);
    }
}

bool ComBatAI_A::WantsToAttack() const {
    return interval_ATK < 0 && _mobileModules.isEnabled;
}

void ComBatAI_A::InterruptAttack() {
    // Needed even when no sequence runs. It also undoes the frozen pose of WaitTargetUnprepared,
    // whose own restoring line is not reached once the sequence is stopped.
    _animator->speed = 1;
    _weapon->Disarm();
    fight(false);
    if (!thread_Attack) return;
    thread_Attack.Stop();
    OnSequenceInterrupted();
}

HitType ComBatAI_A::HitObject(const HitData_Wepon& value) {
    // The two differ when the hero stands on the side that it does not face.
    if (!背后击中 && onRight() != direction_Right()) return HitType::空;

    const HitData_Enemy blow = GetHItData(value);
    auto* fighter = value.target->GetBaseObjcet<CombatModule>();
    // A target that is no fighter takes the blow directly, with neither forewarning nor
    // After_HitObject.
    if (!fighter) return Strike(value, blow);
    // A warning contact tells the target what is coming and ends there, without damage or
    // hit-stop.
    if (value.data_Wepon.warn()) {
        if (auto* wary = fighter->Owner().Get<IBeforehand>()) wary->Forewarning(blow);
        return HitType::空;
    }
    const HitType answer = Strike(value, blow);
    if (MadeContact(answer)) After_HitObject(value, answer);
    return answer;
}

HitType ComBatAI_A::Strike(const HitData_Wepon& value, const HitData_Enemy& blow) {
    // The weapon can still be live after the animation has left its attack; disarming it here ends
    // that.
    if (!CanHitObject(value)) {
        _weapon->Disarm();
        return HitType::空;
    }
    const HitType answer = value.target->ReceiveAttack(blow);
    // An answer without a hit-stop of its own leaves the time already running untouched.
    hitTime = HitStopSeconds(answer).value_or(hitTime);
    Event_Hit.Raise(answer);
    // A guarded blow of attack 40 costs the attacker 20 endurance and delays its recovery.
    if (answer == HitType::格挡) STRLoss(blow.attack * kGuardedBlowCost, Recovery_MP_Hit);
    return answer;
}

HitData_Enemy ComBatAI_A::GetHItData(const HitData_Wepon& value) {
    HitData_Enemy blow{.attacker = RefTo(*this), .transform = RefTo(Owner()), .hitData = value.data_Wepon};
    if (const AttackData* data = GetAttackData(value.data_Wepon.id))
        blow.SetAttackDate(*data, static_cast<float>(ATK()));
    return blow;
}

bool ComBatAI_A::CanHitObject(const HitData_Wepon& /*value*/) {
    return IsTag(AnimatorVocabulary::Attack);
}

}  // namespace thornveil::ZavAI
