#pragma once

#include "engine/core/color.hpp"

/// What the hero's rules and his controller, clips and template have agreed on.
namespace thornveil::hero {

// States
inline constexpr const char* kStartGuard = "StartDEF";
inline constexpr const char* kGuardImpact = "Defense_A";
inline constexpr const char* kGuardRelease = "Defense_B";
inline constexpr const char* kGuardBroken = "Defense_C";
inline constexpr const char* kGroundSlash = "DashATK_Ground";
inline constexpr const char* kAirSlash = "DashATK_Float";
inline constexpr const char* kFlight = "DashATK_Fly";
inline constexpr const char* kFlightStrike = "DashATK_Attack";
inline constexpr const char* kCounterCharge = "识破击_蓄力";  ///< "Counter strike: charging".
inline constexpr const char* kCounterStrike = "识破击";       ///< "Counter strike".

// Parameters
inline constexpr const char* State_Main = "State_Main";
inline constexpr const char* State_After_Defense = "State_After_Defense";

/// The values of `State_Main`: where the hero goes when a move ends.
enum MainState { kIdle = 0, kGuard = 1, kRun = 2 };

/// The places in `Main_Combat::_audioClips`.
enum class Sound { Stance, Dodge, Dash, Land, DashSlash, HeavyCut, Charge, Flourish };

// Afterimages and line flashes
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kRed{1, 0, 0, 1};

}  // namespace thornveil::hero
