#pragma once

#include <nlohmann/json_fwd.hpp>

#include "playtest/arguments.hpp"

namespace thornveil::playtest {

/// What a command prints. The run has failed when its "errors" or "stalls" is not 0.
using Report = nlohmann::ordered_json;

/// Draws each fighter from all sides, and contact sheets of its clips.
Report RunSheets(const Arguments& arguments);

}  // namespace thornveil::playtest
