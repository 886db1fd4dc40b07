#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/arguments.hpp"

namespace thornveil::playtest {

/// What a command prints. The run has failed when its "errors" or "stalls" is not 0.
using Report = nlohmann::ordered_json;

/// A bot fights one opponent again and again.
Report RunDuel(const Arguments& arguments);

/// Random input from the first screen on.
Report RunMonkey(const Arguments& arguments);

/// What a frame of a boss fight costs, beside what Box2D and one blended layer cost on this machine.
Report RunBench(const Arguments& arguments);

/// Kills the game while it saves, starts it on mangled files, and on hostile ones planted among its launches and kills.
Report RunFiles(const Arguments& arguments);

/// A bot plays one endless run, until it dies or has made that many kills.
Report RunEndless(const Arguments& arguments);

/// Renders the mix of a bot's duels offline to a WAV file, and measures it as a phone player would hear it.
Report RunListen(const Arguments& arguments);

/// A picture of every screen, and of each opponent in mid-fight.
Report RunShots(const Arguments& arguments);

/// Draws each fighter from all sides, and contact sheets of its clips.
Report RunSheets(const Arguments& arguments);

}  // namespace thornveil::playtest
