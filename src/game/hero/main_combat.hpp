#pragma once

#include <map>

#include "engine/audio/audio_source.hpp"
#include "game/camera/shake_data.hpp"
#include "game/combat/attack_detection.hpp"
#include "game/combat/combat_module.hpp"
#include "game/combat/phantom.hpp"
#include "game/data/object_pooling.hpp"
#include "game/data/trigger_direction.hpp"
#include "game/hero/counter_strike.hpp"
#include "game/hero/execution.hpp"
#include "game/hero/hero_vocabulary.hpp"
#include "game/hero/wind_and_sword.hpp"

namespace thornveil {

class InputAction;
class Main_Input;

/// The hero as a fighter. The class is split by what it does: `main_combat.cpp` (life and timers), `attack.cpp`,
/// `defence.cpp`, `dash.cpp`, `forewarning.cpp`, `phantom_key.cpp` and `wrestle.cpp`.
class Main_Combat : public CombatModule, public IWeaponUser, public IPhantom, public IBeforehand {
public:
    /// The cause of a push.
    enum class AddType { Hit, Defence, Attack, Dash };

    /// The order of the attack table: none, normal, double, flash, guard break, line slash.
    enum class 攻击属性顺序 { NoAttack = -1, 普通攻击, 双倍攻击, 闪现攻击, 破招攻击, 线段攻击 };
    /// The special attack ids: end of an attack, double, flash, guard break, line slash.
    enum 通用动画参数顺序 { 攻击结束 = 0, 双倍攻击 = 100, 闪现攻击 = 101, 破招攻击 = 102, 线段攻击 = 103 };
    /// The id of the counter strike's follow-through.
    static constexpr int kFollowThrough = 104;

    /// Real seconds of slow motion.
    struct TimeScale {
        float defnece = 0;  ///< A clash or a broken guard.
        float retreat = 0;  ///< An aimed dodge.
        float attack = 0;   ///< A dash-slash that lands.
    };

    class DashAttack;
    class Zav_1;

    static constexpr float hit_Retard = 0.7f;  ///< The animation's speed during hit-stop.

    // Set by the template

    std::vector<Execution> Executions;  ///< 0 after a fatal hit, 1 after a perfect guard below the kill line.
    AudioClips _audioClips;
    Ref<WindAndSword> _windAndSword;
    Ref<Object> datumPosition;  ///< On the body: where the probes for a target start.
    TimeScale timeScale;
    Attributes_Player basePlayerAttributes{0.6f, 0.2f, 0.1f};
    float retardTime = 0.1f;  ///< Seconds of hit-stop after a clean hit.
    float flightForce = 4;    ///< The speed of the flying dash attack.

    // State

    Attributes_Player currentPlayerAttributes;
    Trigger_Direction contact_Direction = Trigger_Direction::Down;
    bool onAttack = false;       ///< The attack key is held.
    bool onDefense = false;      ///< The guard key is held.
    bool inForewarning = false;  ///< A forewarning window is open.

    // Timers, in seconds. They run on below zero.

    float attack_Time = 0;      ///< The attack request stands.
    float lockTime = 0;         ///< The dash and phantom keys are ignored.
    float defenceTime = 0;      ///< A guard is perfect.
    float hit_Time = 0;         ///< Hit-stop.
    float forewarning = 0;      ///< No forewarning window opens.
    float shakeSworldTime = 0;  ///< Above 0.3 after two quick guard presses.
    float onDefenseTimes = 0;   ///< Guard presses of late; mashing the key closes the release window.

    // Life and timers

    bool fight() const override { return state_Fight; }
    void fight(bool value) override;
    float perfectDEF_D() const { return currentPlayerAttributes.perfectDEF_D; }
    float perfectDEF_U() const { return currentPlayerAttributes.perfectDEF_U; }
    void UpdateCharacterAttributes() override;
    Phantom& CreatePhantom(Color color, float endTime) override;
    /// Starts a hit-stop, unless more than half of one is left.
    void Retard();
    void Setrenderer(bool shown);
    void PlayClip(hero::Sound sound) const;

    /// Whether a push of that cause is allowed now. The three pushes do nothing when it is not.
    bool AddForce(AddType cause) const;
    void AddForece(float distance, bool toRight, AddType cause);
    /// Adds what is left of the reference body's own slide, up to one unit.
    void AddForece(const Body& reference, float distance, bool toRight, AddType cause);
    void AddForece(Vec2 direction, float distance, AddType cause);

    /// The stick, within the movement limits.
    Vec2 Stick() const;
    bool StickAtRest() const { return Stick() == Vec2(0); }
    /// Turns toward the stick, when it leans either way.
    void FaceStick();
    Vec2 Forward() const { return {FacingSign(), 0}; }

    // Attack

    void StartAttack() { onAttack = true; }
    /// The attack key came up after `heldSeconds`. A tap asks for the next blow of the chain.
    void EndAttack(double heldSeconds);
    /// The attack key has been held long enough to charge the counter strike.
    void WaitAttack();
    /// Flies along the stick for as long as the attack key is held, and strikes on its release.
    void FlightAttack();
    void Event(int value) override;
    HitType HitObject(const HitData_Wepon& value) override;
    /// Deals a blow that is already made up, and answers to how it was taken.
    HitType HitObject(const HitData_Wepon& value, const HitData_Enemy& blow, bool shake);

    // Defence

    void StartDefense();
    void EndDefense();
    HitType ReceiveAttack(const HitData_Enemy& value) override;
    HitType GetHurt(const HitData_Enemy& value, float angle, Vec3 hitPoint);
    /// Reels back with the guard broken.
    void OnThump(float backDistance);
    void Death() override;
    /// Revives at full health. Attacks stay ignored until a fight starts.
    void DeathAfterInitialization();
    void StartWrestle(const WrestleOffer& offer, const HitData_Enemy& blow);

    // Dash and dodge

    void StartDashing();
    /// Steps back, leaving a decoy to take one blow.
    void Dodge(bool phantom);
    /// Dodges the stick's way, or else away from `point`, or past it when it is nearer than the dodge is long.
    void BackDodge(Vec3 point, float distance, bool call);
    float retreatDistance() const;
    void EndDashing() { RoleAction(RoleActions::DashEnd, true); }

    // Skills

    /// May open the slow-motion window. False only when it opens against an attacker in front.
    bool Forewarning(const HitData_Enemy& value) override;
    void CallPhantom(bool red);
    /// Charges the counter strike, which the release of `action` sets off.
    void StartAttackInterrupt(InputAction& action) { counterStrike_.Charge(action); }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

protected:
    void StartMethod() override;

private:
    /// What one incoming blow is judged by.
    struct Guard {
        const HitData_Enemy& value;
        bool perfect;
        bool onRight;         ///< The hero is to the right of the blow.
        float after_Defence;  ///< The blow's angle, -1 to 1.
    };

    void ProbeTerrain();
    Routine BlendStance(float target);
    void ShakeToward(Vec3 point, float strength, shakeMode mode) const;
    Vec2 StickOrForward() const { return StickAtRest() ? Forward() : Stick(); }
    /// A whole-number part of the endurance gauge.
    float ShareOfSTR(int parts) const { return static_cast<float>(std::div(MaxSTR(), parts).quot); }

    void OpenGuardWindow();
    void Lunge(float factor);
    void FlashStrike();
    Routine Fly();
    void FollowUp(const CombatModule& target);
    void OfferFinisher(IReceiveAttack& target);

    bool IsGuarding(bool perfect) const;
    HitType MeetWithBlade(const Guard& guard);
    HitType ResolveGuard(const Guard& guard);
    std::optional<HitType> RewardPerfectGuard(const Guard& guard);
    HitType HoldGuard(const Guard& guard);
    HitType GuardReply(const Guard& guard, std::string_view state);
    HitType BrokenReply(const HitData_Enemy& value);
    void TireAttacker(const HitData_Enemy& value) const;

    bool StickPointsBack() const { return Stick().x * FacingSign() < 0; }
    void Dash(float factor, bool extension);
    void StartSlash();
    Routine DashDetection();
    /// In the counter strike's charge or its strike, or fading to one of them.
    bool InCounterStrike() const;

    void SkipToNextBlow(bool red);

    /// By chain step: where the phantom key enters it, in normalised time.
    std::map<int, float> fastAttacks{{1, 0.0f}, {2, 0.4f}, {3, 0.3f}, {4, 0.0f}};
    Ref<Main_Input> _input;
    Ref<AudioSource> _audioSource;
    ObjectPooling<Phantom> phantoms;
    CounterStrike counterStrike_{*this};
    RoutineHandle thread_SetFight;
    bool state_Fight = false;
    float attackSpeed = 0;  ///< The hit-stop factor of the animation's speed.
};

}  // namespace thornveil
