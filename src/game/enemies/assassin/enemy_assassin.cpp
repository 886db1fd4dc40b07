// The assassin's choice of attacks, and the wrestles that they can lock into.

#include "game/enemies/assassin/enemy_assassin.hpp"

namespace thornveil::ZavAI {

namespace {

// Attacks 1 and 2 are the blade's.
constexpr int kDartAttack = 3;
// The draws use it as the number of attacks, so attacks must be numbered from 1 without gaps.
constexpr int kChargeAttack = 4;  ///< The last.

constexpr int kFewestFollowUps = 2;
constexpr int kMostFollowUps = 3;
constexpr float kEscapeDistance = 3;
constexpr float kEscapeEndDistance = 2;
constexpr float kBackOffEndDistance = 1;
constexpr float kCloseInEndDistance = 0.5f;
constexpr float kRestFadeSeconds = 0.2f;
constexpr float kIntervalSpread = 0.3f;

// The result must match the animator's state names, which `Wrestle` looks for as well.
std::string StateOf(int attack) {
    return fmt::format("Attack_{0}", attack);
}

int DrawAttackOtherThan(int attack) {
    // The upper bound is not drawn, so this gives 1 to 3, and moving up what is not below `attack`
    // skips it evenly. After attack 2, a draw of 1 stays 1, 2 becomes 3 and 3 becomes 4.
    const int drawn = Rng().Range(1, kChargeAttack);
    return drawn < attack ? drawn : drawn + 1;
}

}  // namespace

void Enemy_Assassin::StartMethod() {
    ComBatAI_A::StartMethod();
    _dashModule = OwnDash();
    wrestleManner.forcesPose = false;
}

// One sequence is an opening attack and two or three follow-ups, none the same as the one before
// it. With tolerance he first dashes away, which includes a strike of its own.
Routine Enemy_Assassin::MainAttackMethod() {
    int attack = Rng().Range(1, kChargeAttack + 1);
    if (parameters.Tolerance()) co_await DashAttack(kEscapeDistance, kEscapeEndDistance, false);
    co_await Perform(attack);

    for (int left = Rng().Range(kFewestFollowUps, kMostFollowUps + 1); left > 0; --left) {
        // The draw is made before the exchange stores it, so it still sees the old attack.
        const int previous = std::exchange(attack, DrawAttackOtherThan(attack));
        co_await FollowUp(previous, attack);
    }
    co_await DashAttack_Forward();

    EndSequence();
    fight(false);
    CrossFadeInFixedTime(AnimatorVocabulary::MoveOrIdle, kRestFadeSeconds, true);
}

Routine Enemy_Assassin::Perform(int attack) {
    // The reach decides the distance that `PreAttackProcess` prepares for, so it has to suit the
    // attack that is played next.
    const Reach reach = attack == kChargeAttack ? kChargeReach : attack == kDartAttack ? kDartReach : kBladeReach;
    co_await PreAttackProcess(AttackAttributes.at(reach), _dashModule);
    co_await (attack == kChargeAttack ? Attack_4() : NormalAttack(StateOf(attack)));
}

Routine Enemy_Assassin::FollowUp(int previous, int attack) {
    const float dartRange = AttackAttributes.at(kDartReach).averageDistance();
    // Blade attacks close in first. Darts right after a charge make him back off, if there is room
    // behind him; every other pairing goes straight to the attack.
    if (attack < kDartAttack) {
        co_await DashAttack_Forward();
    } else if (attack == kDartAttack && previous == kChargeAttack && AdequateDistance(dartRange, onRight(), false)) {
        co_await DashAttack(dartRange, kBackOffEndDistance, false);
    }
    co_await Perform(attack);
}

// Does nothing unless the hero is beyond the blade's reach. The dash allows for the hero's slide
// and stops short by the blade's least distance: 6 away, a slide of 1 and a least distance of 2
// make 5.
Routine Enemy_Assassin::DashAttack_Forward() {
    const AttackEntry& blade = AttackAttributes.at(kBladeReach);
    if (blade.GetAttackResult(targetDistace()) != AttackResult::Max) co_return;
    towards_Target(true);
    // A hero sliding fast to the left can make the sum negative, which is no distance to push by.
    co_await DashAttack(std::abs(targetDistace() + TargetSlide() - blade.minDistance), kCloseInEndDistance, true);
}

void Enemy_Assassin::EndSequence() {
    attackCoroutine.Stop();
    // Varies the pause by up to 30 percent either way, so an interval of 2 becomes something from
    // 1.4 to 2.6.
    interval_ATK = parameters.attackInterval * Rng().Range(1 - kIntervalSpread, 1 + kIntervalSpread);
    getHurtLevel = 受伤反馈::一级;
}

Routine Enemy_Assassin::StartAttack(int index, std::any /*condition*/) {
    // Any other index finishes at once without an attack.
    if (index == 1 || index == 2) co_await NormalAttack(StateOf(index));
}

const AttackData* Enemy_Assassin::GetAttackData(int Id) const {
    // Ids count up from `kFirstAttackId`. The signed size keeps a negative index from passing as a
    // huge one, and an id outside the table yields null.
    const int index = Id - kFirstAttackId;
    return index >= 0 && index < std::ssize(attackDatas) ? &attackDatas[index] : nullptr;
}

WrestleOffer Enemy_Assassin::Wrestle(const HitData& value) {
    // Keyed by the state that is playing when the blow lands. The two charge rows name no state to
    // resume.
    static const std::pair<const char*, WrestleHold> holds[] = {
        {"Attack_1", {.state = "ATK_1_EX", .level = 1, .distance = 1.5f, .resumeState = "Attack_1", .resumeAt = 0.24f}},
        {"Attack_2", {.state = "ATK_2_EX", .level = 3, .distance = 1.7f, .resumeState = "Attack_2", .resumeAt = 0.65f}},
        {"Attack_4_1", {.state = "ATK_4_1_EX", .level = 2, .distance = 1.2f}},
        {"Attack_4_2", {.state = "ATK_4_2_EX", .level = 2, .distance = 1.4f}},
    };
    // A state without a row, such as "Attack_3", falls through to the empty offer.
    for (const auto& [attack, hold] : holds) {
        if (IsName(attack)) return OfferWrestle(value, hold);
    }
    return {};
}

}  // namespace thornveil::ZavAI
