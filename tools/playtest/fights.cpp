#include "playtest/fights.hpp"

namespace thornveil::playtest {

FightOutcome PlayOut(Session& session, Bot& bot, const Referee& referee) {
    const Ref<ZavAI::ComBatAI_A> opponent = Session::Opponent();
    const int stalls = referee.stalls;
    FightOutcome outcome;
    while (!opponent->isDeath && !Session::Hero().isDeath && referee.stalls == stalls) {
        if (opponent->HasStarted()) bot.Play(*opponent);
        session.Frame();
        outcome.seconds += session.FrameSeconds();
    }
    bot.hands.ReleaseAll();
    outcome.lost = Session::Hero().isDeath;
    outcome.won = !outcome.lost && opponent->isDeath;
    return outcome;
}

FightOutcome PlayDuel(Session& session, Bot& bot, const Referee& referee, int opponent) {
    session.ChooseOpponent(opponent);
    session.StartFight();
    const FightOutcome outcome = PlayOut(session, bot, referee);
    if (outcome.won || outcome.lost) session.DismissResult();
    return outcome;
}

}  // namespace thornveil::playtest
