/*
 * Runs a bot against one chosen opponent until enough fights are decided or one stalls, and
 * reports the results. The referee, the controls watch and the spacing meter are attached to the
 * session before the first fight and gather their figures while PlayDuel runs; the report reads
 * them at the end.
 */
#include <nlohmann/json.hpp>

#include "engine/render/graphics.hpp"
#include "playtest/commands.hpp"
#include "playtest/fights.hpp"
#include "playtest/framing.hpp"
#include "playtest/spacing.hpp"

namespace thornveil::playtest {

Report RunDuel(const Arguments& arguments) {
    const int opponent = arguments.Integer("--opponent");
    const auto framesPerSecond = static_cast<float>(arguments.Number("--fps", 60));
    if (opponent < 0 || opponent > GameData::kLastLevel) throw UsageError("--opponent goes from 0 to 4");
    // Written as a negation so that "nan", which the number parser accepts, is refused too.
    if (!(framesPerSecond >= 10)) throw UsageError("--fps is at least 10");
    const auto seed = static_cast<std::uint64_t>(arguments.Integer("--seed", 1));
    const auto bot = Bot::Make(arguments.Text("--bot"), seed);

    const Subscription echo = Log::EchoToStderr();
    Session session({.seed = seed, .framesPerSecond = framesPerSecond, .unlocked = opponent});
    Referee referee(session);
    const auto [width, height] = arguments.Size("--size", "1280x720");
    Screen::SetSize(width, height);
    const ControlsWatch framing(session);
    Spacing spacing(session);
    session.ReachChoiceScreen();

    int wins = 0, losses = 0;
    float seconds = 0, wonSeconds = 0;
    // Only decided fights count towards --fights, which is 0 when not given, so then none is
    // played. A stall ends the run early.
    while (wins + losses < arguments.Integer("--fights") && referee.stalls == 0) {
        const FightOutcome outcome = PlayDuel(session, *bot, referee, opponent);
        wins += outcome.won ? 1 : 0;
        losses += outcome.lost ? 1 : 0;
        // An undecided fight adds no time, which keeps the sum in step with the count it is
        // divided by.
        seconds += outcome.won || outcome.lost ? outcome.seconds : 0;
        wonSeconds += outcome.won ? outcome.seconds : 0;
    }
    // Rounds to one decimal: 125 seconds over 3 fights give 41.7. With no fights the mean is 0.
    const auto mean = [](float total, int count) { return count > 0 ? std::round(10.0 * total / count) / 10 : 0; };
    return {{"wins", wins},
            {"losses", losses},
            {"stalls", referee.stalls},
            {"errors", session.Errors()},
            {"mean_seconds", mean(seconds, wins + losses)},
            {"mean_won_seconds", mean(wonSeconds, wins)},
            {"hit_results", referee.hitResults},
            {"states_entered", {{"hero", referee.heroStates}, {"opponent", referee.opponentStates}}},
            {"state_hash", fmt::format("{:016x}", referee.stateHash)},
            {"bodies_overlap_share", std::round(1000 * spacing.OverlapShare()) / 1000},
            {"under_controls_share", std::round(1000 * framing.Share()) / 1000}};
}

}  // namespace thornveil::playtest
