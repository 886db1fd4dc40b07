#pragma once

#include <array>
#include <string_view>

#include "source_line.hpp"

namespace thornveil::bake {

/// The numbers that make a pose, as assets/fighters/README.md describes them. Those of one control are neighbours.
// clang-format off
enum Channel : int {
    kHipsForward, kHipsHeight,
    kLean, kBend, kTwist, kNod,
    kLeftFootForward, kLeftFootHeight, kLeftFootPitch,
    kRightFootForward, kRightFootHeight, kRightFootPitch,
    kGaitSpeed, kGaitGroundShare, kGaitLift,
    kHandAngle, kHandReach, kHandDepth,
    kTouchForward, kTouchHeight, kTouchShare, kTouchWeight,
    kBladeAngle, kBladeYaw, kEdge,
    kOffAngle, kOffReach, kOffDepth,
    kHiltShift, kHiltWeight,
    kShieldAngle, kShieldYaw, kShieldWeight,
    kSpin, kRoll, kLift,
    kChannelCount
};
// clang-format on

using Controls = std::array<float, kChannelCount>;

/// Hip height of the figure that poses are written for. Longer or shorter legs scale the hips and the feet.
constexpr float kStandardLegLength = 0.96f;

/// Standing upright with the arms down.
Controls RestControls();

/// When `word` names a control, takes its numbers from the line and sets them, or adds them if it starts with '+'.
bool ApplyControl(std::string_view word, SourceLine& line, Controls& controls);

}  // namespace thornveil::bake
