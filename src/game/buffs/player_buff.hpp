#pragma once

#include <map>

#include "game/buffs/buff_curve.hpp"
#include "game/combat/buff_base.hpp"
#include "game/combat/combat_module.hpp"
#include "game/data/global_variables.hpp"

namespace thornveil {

class PlayerBuff;

/// What a card says.
struct BuffText {
    std::string title;
    std::string description;
};

/// One kind of hero buff, for whoever has no instance of it yet.
struct BuffClass {
    int id;
    std::shared_ptr<PlayerBuff> (*Create)();
    BuffText (*GetTextData)(int level);
};

/// A buff on offer, with the level at which the hero holds it: 0 when he does not.
struct BuffOffer {
    const BuffClass* buffClass = nullptr;
    int level = 0;
};

/// A buff that the hero wins from a card and keeps for the rest of an endless run. It answers to his role actions.
/// A new kind needs `kId`, a static `GetTextData`, a row in `buff_table.cpp`, and its curves in the global settings.
class PlayerBuff : public BuffBase {
public:
    static constexpr int levelLimit = 3;

    /// Every kind, by its id in decimal.
    static const std::map<std::string, BuffClass>& playerBuffList();
    static const GlobalVariables& globalVariables() { return GlobalVariables::GetVariables(); }
    /// The one of that id that a fighter holds, or null.
    static PlayerBuff* HeldBy(const CombatModule& fighter, int id);

    int level = 1;

    int id() const final { return id_; }
    /// Takes effect at once, on the attributes too.
    virtual void LevelUP();

protected:
    /// `effectKey` names the effect template of which it keeps a copy while it is bound.
    explicit PlayerBuff(int id, const char* effectKey = nullptr) : id_(id), effectKey_(effectKey) {}

    virtual void RoleAction(RoleActions /*action*/, const RoleValue& /*value*/) {}
    void OnStart() override;
    void OnEnd() override;

    float Value(const BuffCurve& curve) const { return curve.At(level); }
    /// Runs `step` after a wait in real time, unless the buff has ended by then.
    void After(int milliseconds, std::function<void()> step);
    void PlayEffect(Vec3 position) const;
    void StopEffect() const;
    /// Its fighter's hips, or the fighter's own object when it has none.
    Object& Hips() const;

    /// The blow, when the action is one of its fighter's that has hit home.
    static const AttackHitData* CleanHit(RoleActions action, const RoleValue& value);
    /// Whether the action says that its fighter has been struck for some damage, or for none, and not healed.
    static bool IsWound(RoleActions action, const RoleValue& value);
    /// A weapon record for each target that its fighter could strike within `radius`, once each.
    std::vector<HitData_Wepon> TargetsAround(Vec3 centre, float radius) const;

    Ref<Object> effects;

private:
    static Routine Delay(Ref<PlayerBuff> buff, int milliseconds, std::function<void()> step);

    int id_;
    const char* effectKey_;
    Subscription listening_;
};

}  // namespace thornveil
