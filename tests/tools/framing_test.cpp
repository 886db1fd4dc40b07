/*
 * Checks the screen measurements used to frame a fight: first the plain geometry of a disc against
 * a box, then the controls, the fighters and the tutorial panel of a running duel. The duel tests
 * call Begin first, because they measure the live scene.
 */
#include "playtest/framing.hpp"

#include <gmock/gmock.h>

#include "engine/render/graphics.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointers.hpp"
#include "game/hud/main_canvas.hpp"
#include "game/hud/ui_tutorials.hpp"
#include "support/fight_test.hpp"

namespace thornveil::playtest {
namespace {

TEST(Framing, ADiscCoversABoxOnlyWhereTheyMeet) {
    // The third box is the telling one: its nearest corner is 40 away on both axes, about 56.6 in
    // all, so it misses the radius of 50 though it enters the disc's square.
    const Disc disc{{100, 100}, 50};
    const struct {
        Rect box;
        bool covered;
    } cases[] = {
        {{{90, 90}, {110, 110}}, true},     // inside
        {{{140, 0}, {300, 300}}, true},     // across its edge
        {{{140, 140}, {200, 200}}, false},  // past its rim, beside the corner of its square
        {{{0, 0}, {40, 300}}, false},       // clear to the left
        {{{0, 0}, {300, 300}}, true},       // all around it
    };
    for (const auto& [box, covered] : cases) {
        EXPECT_EQ(disc.Covers(box), covered) << box.min.x << " " << box.min.y;
    }
}

class FramingInAFight : public FightTest {};

TEST_F(FramingInAFight, TheControlsAreMeasuredWhereTheyAreDrawnAndTheFightersStandClear) {
    Begin(1, 3);
    const std::vector<Disc> controls = ControlsOnScreen();
    ASSERT_EQ(controls.size(), 5u);
    const std::optional<Vec2> located = Pointers::Locate("Guard");
    ASSERT_TRUE(located.has_value());
    const Vec2 guard = located.value_or(Vec2(0));
    // The Guard button is picked out by place: its disc must be centred within one pixel of where
    // the pointer finds it.
    const auto found =
        std::ranges::find_if(controls, [&](const Disc& disc) { return glm::distance(disc.centre, guard) < 1; });
    ASSERT_NE(found, controls.end());
    EXPECT_NEAR(found->radius, 88 * Canvas::ScreenScale(), 1);

    for (const Rect body : {BodyOnScreen(Hero()), BodyOnScreen(Opponent())}) {
        EXPECT_TRUE(std::ranges::none_of(controls, [&](const Disc& disc) { return disc.Covers(body); }));
    }
}

TEST_F(FramingInAFight, TheTutorialPanelHangsClearOverTheHerosHeadFrom4By3To21By9) {
    Begin(0, 3);
    const UiRect& panel = *Main_Canvas::_main()->_tutorials->_mainRect;
    for (const auto& [width, height] : {std::pair{1024, 768}, {1280, 720}, {2520, 1080}}) {
        Screen::SetSize(width, height);
        // One frame lets the layout take up the new size before it is measured.
        game->Frame();
        // Screen y grows upwards, so the smaller corner is the panel's lower edge. The gap asked
        // for below is 21.6 pixels at a height of 1080.
        const float bottom = panel.LocalToScreen(panel.Area().min).y;
        // The hat's brim is wider than the body, and its crown stands a little over the head.
        EXPECT_GT(bottom, BodyOnScreen(Hero()).max.y + 0.02f * static_cast<float>(height)) << width << "x" << height;
    }
}

}  // namespace
}  // namespace thornveil::playtest
