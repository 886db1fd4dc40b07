/*
 * Shows three dialogues and a question of the player's name. The dialogues share Converse, which
 * starts one, waits for its end callback and leaves its disposal to the exhibit's closing. The
 * name exhibit chains the input window and a yes-or-no box, and repeats both until the answer is
 * yes.
 */
#include "content/scenes/test_scene/exhibits.hpp"
#include "content/ui/story.hpp"
#include "game/hero/main.hpp"
#include "game/hud/main_canvas.hpp"
#include "game/hud/prompt_box.hpp"
#include "game/hud/ui_input.hpp"
#include "game/text/automatic_dialoging.hpp"

namespace thornveil::exhibits {

namespace {

constexpr float kPartnerMark = 2.5f;
constexpr float kFirstWordSeconds = 0.6f;
constexpr float kBanterGapSeconds = 0.8f;

/// Plays the dialogue that `start` makes from its end callback.
Routine Converse(Ref<Exhibit> exhibit,
                 std::function<std::shared_ptr<AutomaticDialoging>(AutomaticDialoging::End)> start) {
    bool talking = true;
    // `start` runs right here, as the capture is made, so the dialogue is under way before the
    // wait. The callback then owns it: it is disposed of on closing, whether it was heard out or
    // left early.
    exhibit->OnClosing([dialogue = start([&](AutomaticDialoging&) { talking = false; })] { dialogue->Dispose(); });
    co_await FramesWhile([&] { return talking; });
}

}  // namespace

Routine Quarrel(Ref<Exhibit> exhibit) {
    exhibit->Say("Each line names its speaker");
    exhibit->Cast("Traitor", kPartnerMark);
    co_await Converse(exhibit, [&](AutomaticDialoging::End end) {
        return std::make_shared<AutomaticDialoging>(exhibit.Get(), Script("Dialogue/Quarrel"), kFirstWordSeconds, end);
    });
}

Routine Banter(Ref<Exhibit> exhibit) {
    exhibit->Say("The speakers take bare lines in turn");
    // The lines carry no names, so this list is what ties them to heads, and its order matters:
    // the hero first, then his partner.
    const std::vector<Ref<Object>> speakers{
        Main::GetInput().head, RefTo(exhibit->Cast("Shieldbearer", kPartnerMark).Owner().FindChild("Head"))};
    co_await Converse(exhibit, [&](AutomaticDialoging::End end) {
        return std::make_shared<AutomaticDialoging>(exhibit.Get(), Script("Dialogue/Banter"), kFirstWordSeconds, end,
                                                    kBanterGapSeconds, speakers);
    });
}

Routine Rewriting(Ref<Exhibit> exhibit) {
    exhibit->Say("One line is written over another");
    exhibit->Cast("Traitor", kPartnerMark);
    co_await Converse(exhibit, [&](AutomaticDialoging::End end) {
        return std::make_shared<AutomaticDialoging>(exhibit.Get(), Script("Dialogue/Slip"), kFirstWordSeconds, '#',
                                                    end);
    });
}

Routine NameInput(Ref<Exhibit> exhibit) {
    std::optional<std::string> name;
    // An empty `sure` is not equal to true, so the questions are asked at least once. A "no" makes
    // it false and the loop goes round again; a "yes" ends it.
    for (std::optional<bool> sure; sure != true;) {
        // Without this, the refused name of the last round would end the wait below at once.
        name.reset();
        const auto take = [&](UI_Input& dialog, const std::string& answer) {
            name = answer;
            dialog.Owner().SetActive(false);
        };
        Main_Canvas::_main()->_input->Initialization({take, {"Traitor"}, "Who goes there?", "Any name but Traitor"});
        co_await FramesWhile([&] { return !name; });

        // After a "no" it still holds false, which counts as a value, so the wait would not stop
        // for the new answer.
        sure.reset();
        PromptBox::getBox().PresentationText([&](bool yes) { sure = yes; }, "Is that your true name?", true);
        co_await FramesWhile([&] { return !sure.has_value(); });
    }
    // The loop is left only after a name has been taken, so the fallback is just for form.
    exhibit->Say(fmt::format("Pass, {}.", name.value_or("")));
    co_await Seconds(kLookSeconds);
}

}  // namespace thornveil::exhibits
