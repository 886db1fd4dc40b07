/*
 * Works out the support moves of a twin. Each makes at most one dash, whose length and direction
 * come from the distances of the moment, and closes with a fade: to rest, or to "Attack_0" for the
 * feint.
 */
#include "game/enemies/twins/enemy_gemini.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float kRestFadeSeconds = 0.1f;
constexpr float kFeintFadeSeconds = 0.2f;
constexpr float kShortestReposition = 1;

Routine DashAlong(ComBatAI_A& twin, float distance, bool forward) {
    return twin.Dash(distance, 0, forward ? ComBatAI_A::kForward : ComBatAI_A::kBackward);
}

Wait Rest(ComBatAI_A& twin) {
    return twin.CrossFadeWhenAllowed(AnimatorVocabulary::MoveOrIdle, kRestFadeSeconds);
}

}  // namespace

Routine Enemy_Gemini::Outflank() {
    // At 3 from the hero with an average range of 2 he dashes 5, to end 2 beyond him.
    const float distance = targetDistace() + attackRange_Average;
    if (AdequateDistance(distance, true)) co_await DashAlong(*this, distance, towards_Target());
    co_await Rest(*this);
}

Routine Enemy_Gemini::Feint() {
    const float gap = targetDistace();
    const AttackResult range = attackattributeA.GetAttackResult(gap);
    if (range != AttackResult::Wit) {
        const bool closesIn = range == AttackResult::Max;
        // Forward is right in two cases: closing in while he faces the hero, and backing off while
        // he faces away.
        co_await DashAlong(*this, std::abs(gap - attackRange_Average), closesIn == towards_Target());
    }
    CrossFadeInFixedTime("Attack_0", kFeintFadeSeconds, false);
}

Routine Enemy_Gemini::Reposition() {
    if (movingDistance() > attackRange_Max) {
        // With 6 to go and an averageDistance of 4 he covers 4; the result is never below 1.
        const float distance = std::max(std::min(movingDistance(), A_A().averageDistance()), kShortestReposition);
        co_await DashAlong(*this, distance, IsAhead(_mobileModules.movePosition));
    }
    co_await Rest(*this);
}

Routine Enemy_Gemini::GiveWay() {
    co_await DashAlong(*this, attackRange_Max, false);
    co_await Rest(*this);
}

}  // namespace thornveil::ZavAI
