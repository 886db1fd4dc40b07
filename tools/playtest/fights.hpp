#pragma once

#include "playtest/bots/bot.hpp"
#include "playtest/referee.hpp"

namespace thornveil::playtest {

struct FightOutcome {
    bool won = false;
    bool lost = false;  ///< With neither, it stalled.
    float seconds = 0;  ///< Real.
};

/// Lets the bot play the fight that is under way until one side is dead, or the referee calls a stall.
FightOutcome PlayOut(Session& session, Bot& bot, const Referee& referee);

/// From the choice screen through one duel, and back to it unless the duel stalls.
FightOutcome PlayDuel(Session& session, Bot& bot, const Referee& referee, int opponent);

/// After a kill in an endless run: takes a card, if there are any, and waits for the next opponent.
void AwaitNextOpponent(Session& session, Random& whim);

}  // namespace thornveil::playtest
