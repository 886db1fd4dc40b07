/*
 * Plays a story page between two visits to the home level: days pass in a box, the narration is
 * typed, and a dialogue follows. The prompt leading back is open from the start, so Return can
 * come at any stage and has to end whatever is running.
 */
#include "game/modes/story_level.hpp"

#include "game/hero/main.hpp"
#include "game/hud/prompt_box.hpp"
#include "game/text/calendar_and_place.hpp"
#include "game/text/introduction_box.hpp"

namespace thornveil {

namespace {

constexpr float kPassingDaysSeconds = 1.5f;
constexpr float kSilenceSeconds = 1.5f;  // while the narration is erased

}  // namespace

void StoryLevel::PlayLevelCover() {
    Main_Camera::_main()->UpdateTarget(Main::GetTransform());
    PromptBox::getBox().PresentationText(
        [self = RefTo(*this)](bool /*confirmed*/) {
            if (self) self->Return();
        },
        wayBack, false);
    StartRoutine(LetDaysPass());
}

Routine StoryLevel::LetDaysPass() {
    const auto box = IntroductionBox::_main();
    box->_text_TimeAndPlace->text = CalendarAndPlace::info();
    box->Active(true);
    box->updateTime = true;
    co_await Seconds(kPassingDaysSeconds);
    box->updateTime = false;
    StartGame();
}

void StoryLevel::StartGame() {
    IntroductionBox::_main()->StartFillText(narration, [self = RefTo(*this)](IntroductionBox& /*box*/) {
        // The narration may finish after the level has gone, hence the check.
        if (self) self->automatic.emplace(self.Get(), self->thoughts, kSilenceSeconds, nullptr);
    });
}

void StoryLevel::Return() {
    IntroductionBox::_main()->Dismiss();
    // Empty if the player goes back before the narration has ended.
    if (automatic) automatic->Dispose();
    Owner().SetActive(false);
    Destroy(Owner());
    home->PlayLevelCover();
}

}  // namespace thornveil
