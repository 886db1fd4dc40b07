#pragma once

#include "content/scenes/test_scene/exhibit.hpp"
#include "game/modes/training_ground.hpp"

namespace thornveil {

/// The level of the test scene: the same camp, where a menu opens one exhibit at a time.
class TestGround : public TrainingGround {
public:
    Ref<Object> menu;
    Ref<Object> backButton;
    Ref<Text> caption;

    /// A `modal` exhibit cannot be left before its end: it has a screen to be answered, or a move to finish.
    void Open(Exhibit::Script script, bool modal);
    /// Closes the exhibit, as soon as the hero is out of any wrestle or finisher.
    void Leave() { StartRoutine(leaving_, CloseWhenHeroIsFree()); }
    /// Puts the hero and the camera back on their marks, and shows the menu.
    void PlayLevelCover() override;

    void Start() override;

private:
    Routine Show(Exhibit::Script script);
    Routine CloseWhenHeroIsFree();

    Ref<Exhibit> exhibit_;
    RoutineHandle leaving_;
};

}  // namespace thornveil
