#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "game/combat/animator_event.hpp"
#include "game/combat/attributes.hpp"
#include "game/combat/role_actions.hpp"
#include "game/combat/roles.hpp"
#include "game/combat/wrestle_link.hpp"
#include "game/data/layers.hpp"

namespace thornveil {

class BuffBase;
class ZavSkinnedMeshRenderer;

/// Inside a fighter `AttackAttributes` is its table, so the type of one entry goes by this name.
using AttackEntry = AttackAttributes;

/// What every fighter has: gauges, attributes and buffs, an attack table, an animator and a facing. How it takes a
/// blow is up to each kind's `ReceiveAttack`.
class CombatModule : public Component, public IReceiveAttack {
public:
    /// Inside a fighter `Event` is the clip-event handler, so the event type goes by this name.
    template <class... Args>
    using Signal = thornveil::Event<Args...>;

    static constexpr LayerMask A = LayerMask::Of(kEnemyLayer);  ///< What the hero strikes.
    static constexpr LayerMask B = LayerMask::Of(kHeroLayer);   ///< What opponents strike.
    static constexpr float BaseDEFVlaue = 200;                  ///< The DEF that halves damage.
    static constexpr int kFirstAttackId = 100;                  ///< From here up, an id is a table index plus this.
    static constexpr int kCorpseEvent = 999;                    ///< The clip event that removes body and hit shapes.
    /// Recovery times with a meaning of their own to `STRLoss`.
    static constexpr float kClearWait = -999;
    static constexpr float kHalveWait = -1;

    // Gauges and attributes

    Attributes_Characters baseAttributes;
    Attributes_Characters currentAttributes;  ///< After the buffs.
    float STR = 0;                            ///< Endurance.
    float recovery_Wait_STR = 0;              ///< Seconds before endurance comes back; each kind counts it down.

    int MaxHP() const { return currentAttributes.MaxHP; }
    int MaxSTR() const { return currentAttributes.MaxMP; }
    int ATK() const { return currentAttributes.ATK; }
    int DEF() const { return currentAttributes.DEF; }
    float MoveSpeed() const { return currentAttributes.MoveSpeed; }

    /// Never decides death: what a fatal blow does is the caller's business.
    float HPLoss(float value) override;
    /// Spends endurance, or restores it when negative, and holds regeneration back for at least `recoveryTime`.
    virtual void STRLoss(float value, float recoveryTime);
    virtual void Death();
    /// Leaves the gauges as they are.
    void SetBaseAttributes(const Attributes_Characters& attributes);
    virtual void UpdateCharacterAttributes();

    // Buffs

    std::vector<std::shared_ptr<BuffBase>> buffList;  ///< In binding order.

    virtual void ClearAllBuff();
    virtual void AddBuff(std::shared_ptr<BuffBase> buff);
    virtual void RemoveBuff(const BuffBase& buff);
    /// Ticks every buff. They may bind and unbind as they go.
    void UpdateBuffs(float deltaTime);

    // Notifications

    Signal<Ref<CombatModule>> Event_Death;  ///< Raised by the finisher; the fighter may be gone by then.
    Signal<RoleActions, const RoleValue&> Event_RoleAction;
    Signal<> Event_Interrupt;
    Signal<HitType> Event_Hit;           ///< The answer to each of an opponent's blows.
    Signal<float> Event_HPLoss;          ///< The damage after defence, negative for healing.
    Signal<float, float> Event_STRLoss;  ///< The amount, and the recovery wait after it.

    /// The clip events, once the fighter has started.
    Signal<int>& Event_Animation() const { return _animatorEvent->Event_Animator; }
    void RoleAction(RoleActions roleActions, const RoleValue& value = {}) const;

    // Attacks

    LayerMask attackTaget;  ///< The layers that its weapons strike.
    std::vector<AttackEntry> AttackAttributes;
    int attackIndex = 0;

    /// The entry that `attackIndex` selects.
    virtual const AttackEntry& A_A() const;
    void SetaAtackIndex(int index) { attackIndex = index; }
    virtual bool fight() const { return fight_; }
    virtual void fight(bool value) { fight_ = value; }

    // Body

    Ref<ZavSkinnedMeshRenderer> _zavSkinnedMeshRenderer;
    Ref<Collider> _collider;
    Ref<Body> _rigidbody2D;  ///< Gone after `kCorpseEvent`.

    Object& transform() const override { return Owner(); }
    Vec3 position() const { return Owner().Position(); }
    void position(Vec3 value) { Owner().SetPosition(value); }
    void SetActive(bool x) { Owner().SetActive(x); }
    bool TargetOnRight(const Object& target) const { return target.Position().x > position().x; }
    virtual bool direction_Right() const { return _right; }
    virtual void direction_Right(bool value);
    /// 1 when facing right, -1 when facing left.
    float FacingSign() const { return direction_Right() ? 1.0f : -1.0f; }

    // Animation

    Ref<Animator> _animator;
    float transitionTime = 0;  ///< Above 0, cross-fades are refused unless forced; each kind counts it down.

    /// Starts a fade, unless an earlier one is still under way and `ignore` is not set.
    virtual bool CrossFadeInFixedTime(std::string_view name, float time, bool ignore);
    bool IsTag(std::string_view tag) const { return _animator->Current().IsTag(tag); }
    bool IsName(std::string_view name) const { return _animator->Current().IsName(name); }
    /// These two ask of the state being faded to, and are false while no fade runs.
    bool NextTag(std::string_view tag) const { return _animator->Next().IsTag(tag); }
    bool NextName(std::string_view name) const { return _animator->Next().IsName(name); }
    float AnimatorBranch() const { return branch; }
    void AnimatorBranch(float value);
    /// Puts the model's clip of that name into the state "ExtendedClip".
    void ExtendedClip(std::string_view clip);
    /// The same, and fades to that state whatever is under way.
    void ExtendedAnimation(std::string_view clip, float time);
    /// A clip event.
    virtual void Event(int /*value*/) {}

    // Wrestling: the attacker's side

    bool inWrestle = false;

    /// Asked by whoever has guarded this fighter's heavy blow.
    virtual WrestleOffer Wrestle(const HitData& /*value*/) { return {}; }
    /// Slides the two fighters until they stand `distanceEX` apart, inside the arena.
    void WrestleDistanceAbjustment(CombatModule& starter, float distanceEX);
    /// The opening phase. With `anmUpdate` the switched-off animator is stepped into its pose by hand.
    Routine WrestleWaiting(std::shared_ptr<WrestleLink> link, bool anmUpdate);
    /// One physics step of paying.
    void Expend(WrestleLink& link, float deltaTime);

    void Start() final;
    void OnDestroy() override;

protected:
    /// Each kind extends it, calling this one first.
    virtual void StartMethod();

private:
    void BecomeCorpse();
    void PayForWrestle(WrestleLink& link, float amount);

    Ref<AnimatorEvent> _animatorEvent;
    float branch = 0;
    bool _right = true;
    bool fight_ = false;
};

}  // namespace thornveil
