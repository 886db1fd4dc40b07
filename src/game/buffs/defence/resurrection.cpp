/*
 * Answers a fatal wound by healing the hero, making him dodge in slow motion and setting off a
 * delayed blast. The wound handler does the rescue and stores the place in the effect object, from
 * which the blast later reads it. The cooldown, counted down each frame, keeps a second rescue
 * from following too soon.
 */
#include "game/buffs/defence/resurrection.hpp"

#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr int kHealedParts = 3;  // one of them comes back
constexpr float kAfterimageSeconds = 0.5f;
constexpr float kSlowMotionSeconds = 3;
constexpr int kFuseMilliseconds = 1;
constexpr float kBlastRadius = 3;

}  // namespace

BuffText PlayerBuff_Resurrection::GetTextData(int level) {
    return {"替身", fmt::format("受到致命一击后自动躲避并回复30%血量,随后周围敌人造成{0}%攻击力伤害.{1}秒冷却.",
                                attack.Percent(level), cooling.Decimal(level))};
}

void PlayerBuff_Resurrection::RoleAction(RoleActions action, const RoleValue& value) {
    // Health is read as it stands when the wound is announced: at zero or less the blow was fatal,
    // while any health left means no rescue.
    if (!IsWound(action, value) || _target->HP > 0 || currentCoolingTime > 0) return;
    enable = true;
    currentCoolingTime = Value(cooling);
    // Whole-number division rounds down: 100 full health gives 33 back, passed as a loss of -33.
    const int healed = _target->MaxHP() / kHealedParts;
    _target->HPLoss(static_cast<float>(-healed));

    Main_Combat& hero = Main::GetCombat();
    hero.CreatePhantom(hero::kRed, kAfterimageSeconds);
    hero.Dodge(false);
    Main::CurvesTime(kSlowMotionSeconds, true, Main::kSlowMotionCurve);

    // The blast waits, so that the blow which set it off has run its course.
    effects->SetPosition(hero.position());
    After(kFuseMilliseconds, [this] { Blast(); });
}

void PlayerBuff_Resurrection::Blast() const {
    PlayEffect(effects->Position());
    effects->Require<AudioSource>().Play();

    Main_Combat& hero = Main::GetCombat();
    for (const HitData_Wepon& hit : TargetsAround(effects->Position(), kBlastRadius)) {
        const HitData_Enemy blow{.attacker = effects,
                                 .transform = effects,
                                 .type_Attack = 攻击类型::重型攻击,
                                 .attack = static_cast<float>(hero.ATK()) * Value(attack)};
        hero._weapon->Hit_VFX(hero.HitObject(hit, blow, false), hit.data_Wepon.position_HitPoint, Vec3(0));
    }
}

void PlayerBuff_Resurrection::OnUpdate(float deltaTime) {
    if (currentCoolingTime > 0) {
        currentCoolingTime -= deltaTime;
    } else {
        enable = false;
    }
}

}  // namespace thornveil
