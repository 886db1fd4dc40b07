#pragma once

#include <map>
#include <vector>

#include "playtest/bots/bot.hpp"
#include "playtest/bots/eyes.hpp"

namespace thornveil::playtest {

/// A practised player. It sees only the screen, a quarter of a second late; learns when each of the opponent's moves
/// strikes by watching it; and is off in its timing as a person is.
class Skilled final : public Bot {
public:
    using Bot::Bot;

private:
    struct Blow {
        float progress = 0;  ///< Of its move.
        攻击类型 type = 攻击类型::普通攻击;
    };
    /// What it means to do about the blow that is coming.
    struct Plan {
        int move = 0;
        float progress = -1;
        float error = 0;  ///< Seconds by which it misjudges the moment.
        bool done = false;
    };

    void Decide(const ZavAI::ComBatAI_A& opponent) override;
    void Learn();
    bool AnswerPrompts();
    bool Defend();
    void MeetBlow(const Blow& blow, float after);
    bool Riposte();
    void Attack();
    bool Occasionally(float timesPerSecond);
    float Scatter();

    Eyes eyes_;
    Sight sight_;
    Sight before_;
    std::map<int, std::vector<Blow>> known_;  ///< By move; empty for a feint.
    Plan plan_;
    double committedUntil_ = 0;
};

}  // namespace thornveil::playtest
