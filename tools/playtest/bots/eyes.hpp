#pragma once

#include <deque>
#include <optional>

#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::playtest {

/// What one frame shows a player.
struct Sight {
    double time = 0;  ///< Real.
    float gap = 0;    ///< From the hero to the opponent, along x.
    bool facing = true;

    // The bars, as shares of what is left.
    float endurance = 1;
    float opponentEndurance = 1;

    bool justGuarded = false;
    bool guardBroken = false;
    bool swinging = false;
    bool wrestling = false;
    bool forewarned = false;
    bool finisherOffered = false;

    /// The opponent's attack, which a player tells by its pose: 0 for none.
    int move = 0;
    float moveProgress = 0;
    float moveSeconds = 0;
    std::optional<攻击类型> trail;  ///< Set while a blow's trail is showing.
    bool opponentReeling = false;
    bool somethingFlying = false;  ///< A dart is on its way.
};

/// Shows a bot the screen as it was a reaction time ago.
class Eyes {
public:
    static constexpr float kLatenessSeconds = 0.25f;

    /// Takes in this frame, and answers with the latest one that is old enough.
    std::optional<Sight> Look(const ZavAI::ComBatAI_A& opponent);

private:
    std::deque<Sight> seen_;
};

}  // namespace thornveil::playtest
