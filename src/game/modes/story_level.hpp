#pragma once

#include "game/modes/level.hpp"
#include "game/text/automatic_dialoging.hpp"

namespace thornveil {

/// Where leaving the training ground leads: days pass, a page of the story is told, and the prompt box leads back.
class StoryLevel : public Level {
public:
    Ref<Level> home;  ///< Whose ground it is played on, and where it returns to.
    std::vector<Text_str> narration;
    std::vector<Text_str> thoughts;  ///< A dialogue for afterwards.
    std::string wayBack;             ///< The prompt's text.

    float length() const override { return home->length(); }
    Vec2 startLocation() const override { return home->startLocation(); }
    Vec2 endLocation() const override { return home->endLocation(); }
    void PlayLevelCover() override;
    void StartGame() override;

private:
    Routine LetDaysPass();
    void Return();

    std::optional<AutomaticDialoging> automatic;
};

}  // namespace thornveil
