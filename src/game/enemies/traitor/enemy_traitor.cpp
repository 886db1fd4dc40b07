#include "game/enemies/traitor/enemy_traitor.hpp"

namespace thornveil::ZavAI {

namespace {

// Clip events. The last two are the weapon's attack ids as well.
constexpr int kEndOfBlow = 0;
constexpr int kLunge = 50;
constexpr int kLightBlow = 100;
constexpr int kHeavyBlow = 101;

constexpr int kHeavyAttack = 3;  ///< The last of the three.
constexpr float kAttackFadeSeconds = 0.15f;
constexpr float kDashPastChance = 0.25f;
constexpr float kIntervalSpread = 0.3f;

}  // namespace

void Enemy_Traitor::StartMethod() {
    ComBatAI_A::StartMethod();
    _mobileModules.runCode = 1;  // He never runs.
    _dashModule = OwnDash();
    wrestleManner.forcesPose = false;
}

Routine Enemy_Traitor::MainAttackMethod() {
    const int attack = Rng().Range(1, kHeavyAttack + 1);
    attackIndex = attack == kHeavyAttack ? kHeavyBlow : kLightBlow;
    co_await PreAttackProcess(A_A(), _dashModule);
    if (_mobileModules.canDash()) {
        _mobileModules.canDash(false);
        if (Rng().Chance(kDashPastChance)) co_await DashToBack(A_A(), _dashModule, true);
    }
    co_await StartAttack(attack, {});

    interval_ATK = parameters.attackInterval * Rng().Range(1 - kIntervalSpread, 1 + kIntervalSpread);
    getHurtLevel = 受伤反馈::一级;
    fight(false);
}

Routine Enemy_Traitor::StartAttack(int index, std::any /*condition*/) {
    const std::string state = fmt::format("{0}_{1}", AnimatorVocabulary::Attack, index);
    towards_Target(true);
    co_await StepsWhile([&] { return !CrossFadeInFixedTime(state, kAttackFadeSeconds, false); });
    getHurtLevel = 受伤反馈::二级;
    co_await WhileAttacking();
    getHurtLevel = 受伤反馈::一级;
    co_await NextFrame();
}

void Enemy_Traitor::Event(int value) {
    switch (value) {
        case kEndOfBlow:
            _weapon->Disarm();
            getHurtLevel = 受伤反馈::一级;
            break;
        case kLunge: AttackDashing(); break;
        case kLightBlow: Swing(value, 受伤反馈::二级); break;
        case kHeavyBlow: Swing(value, 受伤反馈::三级); break;
        default: break;
    }
}

void Enemy_Traitor::Swing(int attackId, 受伤反馈 level) {
    // The level comes first: arming casts at once, and a blow broken by that cast must leave him at the level that
    // the break set.
    getHurtLevel = level;
    _weapon->SetActive(attackId, true);
    AttackDashing();
}

WrestleOffer Enemy_Traitor::Wrestle(const HitData& value) {
    if (IsName("Attack_2")) return OfferWrestle(value, {.state = "A_EX", .resumeState = "Attack_2", .resumeAt = 0.65f});
    if (IsName("Attack_3")) return OfferWrestle(value, {.state = "B_EX", .resumeState = "Attack_3", .resumeAt = 0.4f});
    return {};
}

}  // namespace thornveil::ZavAI
