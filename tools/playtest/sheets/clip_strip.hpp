#pragma once

#include "playtest/sheets/studio.hpp"

namespace thornveil::playtest {

inline constexpr int kSheetWidth = 1800;

/// One clip across a sheet: its name and timeline, then rows of frames with the path of the blade's tip.
Page DrawClipStrip(Studio& studio, const Clip& clip);

}  // namespace thornveil::playtest
