#pragma once

#include "content/scenes/test_scene/exhibit.hpp"

/// The scripts of the test scene. Each begins with the hero at rest, left of the middle and facing right.
namespace thornveil::exhibits {

// words.cpp
Routine Quarrel(Exhibit& exhibit);
Routine Banter(Exhibit& exhibit);
Routine Rewriting(Exhibit& exhibit);
Routine NameInput(Exhibit& exhibit);

// swordplay.cpp
Routine Twins(Exhibit& exhibit);
Routine TwoStrikes(Exhibit& exhibit);
Routine SwordArts(Exhibit& exhibit);
Routine Lesson(Exhibit& exhibit);

// world.cpp
Routine Props(Exhibit& exhibit);
Routine Companion(Exhibit& exhibit);
Routine CameraMoves(Exhibit& exhibit);
Routine Tools(Exhibit& exhibit);

// adverts.cpp
Routine Splash(Exhibit& exhibit);
Routine RewardVideo(Exhibit& exhibit);
Routine CardsForAdvert(Exhibit& exhibit);
Routine FreeCards(Exhibit& exhibit);

/// How long a closing remark, or a step that has no end of its own, stays.
inline constexpr float kLookSeconds = 2.5f;

}  // namespace thornveil::exhibits
