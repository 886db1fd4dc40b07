#pragma once

#include "content/scenes/test_scene/exhibit.hpp"

/// The scripts of the test scene. Each begins with the hero at rest, left of the middle and facing right.
namespace thornveil::exhibits {

// words.cpp
Routine Quarrel(Ref<Exhibit> exhibit);
Routine Banter(Ref<Exhibit> exhibit);
Routine Rewriting(Ref<Exhibit> exhibit);
Routine NameInput(Ref<Exhibit> exhibit);

// swordplay.cpp
Routine Twins(Ref<Exhibit> exhibit);
Routine TwoStrikes(Ref<Exhibit> exhibit);
Routine SwordArts(Ref<Exhibit> exhibit);
Routine Lesson(Ref<Exhibit> exhibit);

// world.cpp
Routine Props(Ref<Exhibit> exhibit);
Routine Companion(Ref<Exhibit> exhibit);
Routine CameraMoves(Ref<Exhibit> exhibit);
Routine Tools(Ref<Exhibit> exhibit);

// adverts.cpp
Routine Splash(Ref<Exhibit> exhibit);
Routine RewardVideo(Ref<Exhibit> exhibit);
Routine CardsForAdvert(Ref<Exhibit> exhibit);
Routine FreeCards(Ref<Exhibit> exhibit);

/// How long a closing remark, or a step that has no end of its own, stays.
inline constexpr float kLookSeconds = 2.5f;

}  // namespace thornveil::exhibits
