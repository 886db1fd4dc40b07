// How the sword-and-shield enemy strings his attacks together, and changes one to answer the hero.

#include <algorithm>
#include <array>

#include "game/data/time_scale_service.hpp"
#include "game/enemies/shield/enemy_sword_shield.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr std::array kOpeners{"B_2", "C_1", "D_1"};
constexpr int kFewestFollowUps = 3;
constexpr int kMostFollowUps = 4;
constexpr float kMidPickChance = 1.0f / 3;
constexpr float kShortestPauseSeconds = 1;  ///< After a chain that was cut short.
constexpr float kLongestPauseSeconds = 10;

constexpr float kStepFadeSeconds = 0.2f;
constexpr float kStepEntrySeconds = 0.25f;  ///< Outlasts the fade, so that the time read afterwards is the new clip's.
constexpr float kReactsFromShare = 1.0f / 3;  ///< Of the hand-over time.
constexpr float kTurnFadeSeconds = 0.1f;
constexpr float kTurnEntrySeconds = 0.15f;
constexpr float kTurnSlideCap = 10;

}  // namespace

void Enemy_Sword_Shield::StartMethod() {
    // Holds the normalised time at which each clip hands over to the next step. A clip that
    // reaches `Become` or the end of `Specific` needs an entry. C_1 and D_1 have none, because
    // `Specific` returns before the lookup for them.
    _transitionTime = {{"A_1", 0.85f}, {"A_2", 0.8f},  {"A_3", 0.85f}, {"B_1", 0.7f},
                       {"B_2", 0.8f},  {"B_3", 0.75f}, {"B_4", 0.65f}, {"B_5", 0.65f}};
    ComBatAI_A::StartMethod();
    _shield->Owner().SetActive(true);
    Event_Interrupt.Subscribe(*this, [this] { _shield->Disarm(); });
    wrestleManner = {.resetsAI = true, .countsGameTime = true, .overpowerEffect = HitType::破招};
}

bool Enemy_Sword_Shield::WantsToAttack() const {
    return (interval_ATK < 0 || parameters.Tolerance()) && _mobileModules.isEnabled;
}

void Enemy_Sword_Shield::OnSequenceInterrupted() {
    // A chain cut short may leave a spent interval, which would let him attack again at once: -0.3
    // becomes 1.
    interval_ATK = std::clamp(interval_ATK, kShortestPauseSeconds, kLongestPauseSeconds);
}

Routine Enemy_Sword_Shield::MainAttackMethod() {
    co_await UntilUnrestricted();
    const int openers = std::ssize(kOpeners);
    // Stepping on by 1 or 2 among three openers rules out the same one twice running. From index
    // 1, a step of 2 wraps round to 0.
    attackIndex = (attackIndex + Rng().Range(1, openers)) % openers;
    co_await Attack_Continuous(kOpeners.at(attackIndex), true);

    // With an attack interval of 4, the pause is 2 to 4 seconds after a B_2 chain and 1.2 to 2
    // after the others.
    interval_ATK = parameters.attackInterval * (attackIndex == 0 ? Rng().Range(0.5f, 1.0f) : Rng().Range(0.3f, 0.5f));
    co_await NextFrame();
}

Routine Enemy_Sword_Shield::StartAttack(int index, std::any condition) {
    constexpr std::array clips{"A_1", "A_2", "A_3", "B_2", "C_1", "D_1"};
    // The pointer form of the cast gives null when the condition holds no bool, and this then
    // counts as no follow-ups. An index outside the list falls back to B_4.
    const bool* autoNext = std::any_cast<bool>(&condition);
    return Attack_Continuous(index >= 0 && index < std::ssize(clips) ? clips[index] : "B_4", autoNext && *autoNext);
}

// Plays the first clip, then 3 or 4 more when `autoNext` is set, each picked from the distance at
// that moment. The hurt level drops back to normal only once the whole chain has run.
Routine Enemy_Sword_Shield::Attack_Continuous(std::string startClip, bool autoNext) {
    fight(true);
    step_.clip = startClip;
    co_await Specific();
    for (int left = autoNext ? Rng().Range(kFewestFollowUps, kMostFollowUps + 1) : 0; left > 0; --left) {
        step_.clip = GetClip(step_.clip);
        co_await Specific();
    }
    fight(false);
    getHurtLevel = 受伤反馈::一级;
}

// The choice depends on where the hero stands relative to the mid attack's band. The previous clip
// is struck out, so after A_1 at close range the pick is among A_2, B_1, B_4 and C_1.
std::string Enemy_Sword_Shield::GetClip(const std::string& previous) const {
    Clips choices;
    switch (AttackAttributes.at(kMid).GetAttackResult(targetDistace())) {
        case AttackResult::Min: choices = {"A_1", "A_2", "B_1", "B_4", "C_1"}; break;
        case AttackResult::Wit:
            choices = Rng().Chance(kMidPickChance) ? rangeMid : Clips{"A_1", "A_2", "A_3", "B_2"};
            break;
        case AttackResult::Max: choices = {"B_1", "B_2", "B_4", "A_1", "D_1"}; break;
    }
    std::erase(choices, previous);
    return Rng().Pick(choices);
}

// The short list is checked first, and a clip in neither list counts as long.
const AttackEntry& Enemy_Sword_Shield::GetAttackAttributes(const std::string& clip) const {
    if (std::ranges::count(rangeShort, clip) > 0) return AttackAttributes.at(kShort);
    return AttackAttributes.at(std::ranges::count(rangeMid, clip) > 0 ? kMid : kLong);
}

// Runs one link of the chain: face the hero, load the clip's distances, dash if he is outside
// them, blend in, then perform and watch. It works through `step_`, which the reactions may
// overwrite midway, so later lines must read it again and not keep copies.
Routine Enemy_Sword_Shield::Specific() {
    direction_Right(onRight());
    step_.A = GetAttackAttributes(step_.clip);
    _mobileModules.attackDistance = step_.A.minDistance;

    // These two make their own approach, and run to their ends.
    if (step_.clip == "C_1" || step_.clip == "D_1") {
        co_await (step_.clip == "C_1" ? Attack_C() : Attack_D());
        co_return;
    }

    step_.time = _transitionTime.at(step_.clip);
    if (step_.A.GetAttackResult(targetDistace()) != AttackResult::Wit) co_await DashToFont(step_.A, OwnDash(), false);
    co_await CrossFadeWhenAllowed(step_.clip, kStepFadeSeconds, Force::OverTolerance);
    getHurtLevel = 受伤反馈::二级;
    co_await PerformStep();
    if (NormalisedTime() < step_.time) co_await WatchUntilHandOver();
}

Routine Enemy_Sword_Shield::PerformStep() {
    if (step_.clip == "B_2") {
        co_await B_2();
    } else if (step_.clip == "B_4") {
        // With an average range of 2, he is first pushed back 4 and the lunge then aims 4 beyond
        // the hero.
        B_4Distance = 2 * attackRange_Average;
        co_await B_4(2 * attackRange_Average);
    } else {
        if (step_.clip == "B_1") CloseIn();
        co_await Seconds(kStepEntrySeconds);
    }
}

// Clip and time change together, so that the loop in `WatchUntilHandOver`, which rereads both,
// waits for the new clip.
void Enemy_Sword_Shield::Become(const std::string& clip) {
    step_.clip = clip;
    step_.time = _transitionTime.at(clip);
}

Routine Enemy_Sword_Shield::WatchUntilHandOver() {
    while (NormalisedTime() < step_.time) {
        // He can react only after a third of the hand-over time, about 0.28 for A_1, and only at
        // normal time scale. Each answer records a clip starting with B, so there is at most one
        // per step.
        const bool mayReact = NormalisedTime() > step_.time * kReactsFromShare && step_.clip.starts_with('A') &&
                              TimeScaleService::timeScale() == 1;
        if (mayReact && towards_Target() && _target().IsTag(AnimatorVocabulary::Dashing)) {
            co_await AnswerDash();
        } else if (mayReact && direction_Right() != onRight() && !_weapon->isActive()) {
            co_await AnswerFromBehind();
        }
        co_await NextStep();
    }
}

Routine Enemy_Sword_Shield::AnswerDash() {
    DisarmBoth();
    const float slide = TargetSlide();
    // A slide towards the side where the hero already stands means that he is getting away, so he
    // is chased. If he is coming closer, an even chance picks between the back leap and the lunge.
    if ((slide >= 0) == onRight()) {
        co_await B_1();
    } else if (Rng().Chance(0.5f)) {
        co_await E();
    } else {
        co_await CrossFadeWhenAllowed("B_4", kStepFadeSeconds, Force::OverTolerance);
        // With nothing added, a lunge event covers just the gap to the hero. The push back makes
        // up for the slide: a slide of 3 and a mid average of 2 give 5.
        B_4Distance = 0;
        co_await B_4(std::abs(TargetSlide()) + AttackAttributes.at(kMid).averageDistance());
    }
}

Routine Enemy_Sword_Shield::AnswerFromBehind() {
    if (step_.A.GetAttackResult(targetDistace()) == AttackResult::Max) {
        co_await B_1();
    } else {
        // Backwards through the hero, who is then ahead of him again.
        Become("B_4");
        CrossFadeInFixedTime(step_.clip, kTurnFadeSeconds, true);
        // He moves against his facing without turning. With a longest distance of 3 and a gap of
        // 1, the pursuit is 4, enough to pass the hero.
        Pursue(step_.A.maxDistance + targetDistace(), !direction_Right(), kTurnSlideCap);
        co_await Seconds(kTurnEntrySeconds);
    }
    // Disarming after the entry wait also drops a blow armed while the clips were blending.
    DisarmBoth();
}

}  // namespace thornveil::ZavAI
