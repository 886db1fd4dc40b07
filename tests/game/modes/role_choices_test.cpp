/*
 * Builds a choice list from option templates that lack a part, and checks that the fault is logged
 * and the option left uncounted while the component that asked for it keeps updating. Option makes
 * the template, and Chooser passes it to the list from its Start and then counts its own updates.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "game/modes/ui_role_choices.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

/// Lists one opponent as it starts, as the training screen does, and counts the frames after.
struct Chooser : Component {
    UI_RoleChoices list;
    int updates = 0;

    void Start() override { list.AddOptions({{Sprite(), "Traitor"}}); }
    void Update() override { ++updates; }
};

/// An option as the training screen builds it, less what the case leaves out.
Template Option(bool portrait, bool nameText) {
    // Captured by value, because the template runs this after Option has returned and its
    // parameters are gone.
    return {"Option", [=](Object& root) {
                root.Add<UiRect>();
                root.Add<Button>();
                if (portrait) NewUiRect(UI_RoleChoices::basics_Image, &root).Owner().Add<Image>();
                // The name object is made in all cases and at most lacks its Text, so that fault
                // reads differently from a missing child.
                Object& name = NewUiRect(UI_RoleChoices::basics_Text, &root).Owner();
                if (nameText) name.Add<Text>();
            }};
}

using RoleChoices = EngineTest;

TEST_F(RoleChoices, AnOptionWithoutItsPartsIsALoggedFaultAndTheScreenGoesOn) {
    const struct {
        bool portrait, nameText;
        std::vector<std::string> errors;
    } cases[] = {
        {true, true, {}},
        {false, true, {R"("Frame/Option 0" has no child "Portrait")"}},
        {true, false, {R"("Frame/Option 0/Name" has no Text)"}},
    };
    for (const auto& [portrait, nameText, expected] : cases) {
        UiRect& frame = NewUiRect("Frame", nullptr);
        auto& chooser = frame.Owner().Add<Chooser>();
        // The list must be wired before the first frame, since Start already adds the option.
        chooser.list.link = Ref<UiRect>(frame);
        chooser.list.label = Ref<Text>(NewUiRect("Label", &frame.Owner()).Owner().Add<Text>());
        chooser.list.option = Option(portrait, nameText);

        RunFrames(2);
        EXPECT_THAT(errors.Take(), testing::ElementsAreArray(expected));
        EXPECT_EQ(chooser.list.Count(), expected.empty() ? 1 : 0);
        // Two updates in two frames show that a fault inside Start does not switch the component
        // off.
        EXPECT_EQ(chooser.updates, 2);
        Destroy(frame.Owner());
        RunFrames(1);
    }
}

}  // namespace
}  // namespace thornveil
