#include "game/enemies/twins/support_moves.hpp"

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

Routine Outflank(ComBatAI_A& twin) {
    const float distance = twin.targetDistace() + twin.attackRange_Average;
    if (twin.AdequateDistance(distance, true)) co_await DashAlong(twin, distance, twin.towards_Target());
    co_await Rest(twin);
}

Routine Feint(ComBatAI_A& twin) {
    const float gap = twin.targetDistace();
    const AttackResult range = twin.attackattributeA.GetAttackResult(gap);
    if (range != AttackResult::Wit) {
        const bool closesIn = range == AttackResult::Max;
        co_await DashAlong(twin, std::abs(gap - twin.attackRange_Average), closesIn == twin.towards_Target());
    }
    twin.CrossFadeInFixedTime("Attack_0", kFeintFadeSeconds, false);
}

Routine Reposition(ComBatAI_A& twin) {
    if (twin.movingDistance() > twin.attackRange_Max) {
        const float distance =
            std::max(std::min(twin.movingDistance(), twin.A_A().averageDistance()), kShortestReposition);
        co_await DashAlong(twin, distance, twin.IsAhead(twin._mobileModules.movePosition));
    }
    co_await Rest(twin);
}

Routine GiveWay(ComBatAI_A& twin) {
    co_await DashAlong(twin, twin.attackRange_Max, false);
    co_await Rest(twin);
}

}  // namespace thornveil::ZavAI
