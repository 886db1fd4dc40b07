#pragma once

#include <map>
#include <set>

#include "playtest/session.hpp"

namespace thornveil::playtest {

/// Watches every frame of a session for what must never happen, and keeps the record of its fights.
/// A fighter out of place is logged as an error; a stall is logged as a warning and counted.
class Referee {
public:
    explicit Referee(Session& session);

    int stalls = 0;
    std::uint64_t stateHash = 0;  ///< Of both fighters, in every frame of every fight.
    std::set<std::string> heroStates;
    std::set<std::string> opponentStates;
    std::map<std::string, int> hitResults;  ///< The answers to the blows of both sides.

private:
    /// Counts the real seconds for which something has held without a break.
    struct Patience {
        const char* complaint;
        float limit;
        float seconds = 0;
    };

    void Watch();
    void WatchFight(ZavAI::ComBatAI_A& opponent);
    void Record(const CombatModule& fighter, std::set<std::string>& states);
    void Try(Patience& patience, bool holds);
    void CountHits(ZavAI::ComBatAI_A& opponent);

    Session& session_;
    Subscription watching_;
    Subscription heroHits_;
    Subscription opponentHits_;
    Ref<ZavAI::ComBatAI_A> opponent_;
    float opponentHealth_ = 0;

    Patience idleOpponent_{"the opponent starts no attack", 20};
    Patience helplessHero_{"the hero cannot act", 10};
    Patience slowTime_{"time stays slowed", 10};
    Patience endlessFight_{"the fight does not end", 600};
};

}  // namespace thornveil::playtest
