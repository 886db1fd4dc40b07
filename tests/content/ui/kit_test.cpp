/*
 * Plays a user on a screen canvas by pushing pointer, key and wheel events into the input and
 * running frames to deliver them. The tests then read rectangles, click counts, submitted text or
 * captured pixels. Layout is in units of a screen 1080 high, so the fixture's 540 pixels show it
 * at half size.
 */
#include <gmock/gmock.h>

#include "content/ui/kit.hpp"
#include "engine/app/offscreen_surface.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using namespace kit;

class Toolkit : public EngineTest {
protected:
    Toolkit() { Screen::SetSize(960, 540); }

    // Runs a frame for each phase, so in Click the press is dealt with before the release arrives.
    void Point(PointerId id, PointerPhase phase, Vec2 pixel) {
        Input::Current().Push(PointerEvent{id, phase, pixel});
        RunFrames(1);
    }
    void Click(Vec2 pixel) {
        Point(1, PointerPhase::Down, pixel);
        Point(1, PointerPhase::Up, pixel);
    }

    Object& canvas = NewScreenCanvas("Canvas").Owner();
};

TEST_F(Toolkit, RectanglesKeepToTheirAnchorsAndScaleWithTheHeight) {
    const UiRect& corner = Box(canvas, "Corner", At(kTopRight, {-100, -80}, {200, 100}));
    // At half size the offset is 50 and 40 pixels: 960 - 50 and 540 - 40. The origin is the box's
    // top right, so its minimum at full size is 2520 - 100 - 200 across.
    EXPECT_EQ(corner.LocalToScreen({0, 0}), Vec2(910, 500));
    Screen::SetSize(2520, 1080);
    EXPECT_EQ(corner.LocalToScreen(corner.Area().min), Vec2(2220, 900));
    EXPECT_EQ(Box(canvas, "Inset", Fill({20, 40})).Size(), Vec2(2480, 1000));
}

TEST_F(Toolkit, AButtonClicksOnlyWhenLetGoOnItAndNotThroughAVeil) {
    int clicks = 0;
    Button& button = TextButton(canvas, "Go", "", At(kCentre, {0, 0}, {400, 120}), [&] { ++clicks; });
    const Vec2 middle = Screen::Size() / 2.0f;
    Click(middle);
    EXPECT_EQ(clicks, 1);

    // Disabling comes last because it outlasts its pass, and the other two need a button that can
    // be pressed.
    const std::function<void()> spoilers[] = {
        [&] { Point(1, PointerPhase::Up, {5, 5}); },
        [&] { Point(1, PointerPhase::Cancel, middle); },
        [&] { button.SetEnabled(false); },
    };
    for (const auto& spoil : spoilers) {
        Point(1, PointerPhase::Down, middle);
        EXPECT_LT(button.Owner().Get<UiRect>()->zoom, 1);
        spoil();
        Point(1, PointerPhase::Up, middle);
        EXPECT_EQ(button.Owner().Get<UiRect>()->zoom, 1);
    }
    button.SetEnabled(true);
    Veil(canvas, "Veil");
    Click(middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Pointers::Locate("Go"));
}

TEST_F(Toolkit, AFieldTakesTheKeyboardUntilAPressElsewhere) {
    InputField& field = Field(canvas, "Name", "", At(kCentre, {0, 0}, {600, 120}));
    std::string submitted;
    field.onSubmit.Subscribe(field, [&](const std::string& text) { submitted = text; });
    Click(Screen::Size() / 2.0f);
    // Backspace must take off a whole character, here three bytes of UTF-8.
    for (const DeviceEvent& event :
         {DeviceEvent(TextEvent{"a清屏"}), {KeyEvent{KeyCode::Backspace}}, {KeyEvent{KeyCode::Enter}}}) {
        Input::Current().Push(event);
    }
    RunFrames(1);
    EXPECT_EQ(submitted, "a清");
    EXPECT_TRUE(Input::Current().typing);
    Click({5, 5});
    EXPECT_FALSE(Input::Current().typing);
}

TEST_F(Toolkit, AScrollerShowsOnlyWhatIsInsideIt) {
    OffscreenSurface surface(192, 108);
    ScrollView& view = Scroller(canvas, "List", At(kCentre, {0, 0}, {1000, 500}));
    view.content->sizeDelta.y = 2000;
    Box(view.content->Owner(), "Last", At(kBottom, {0, 0}, {1900, 1000}))
        .Owner()
        .Add<Image>(Sprite(), Color{1, 0, 0, 1});
    EXPECT_LT(surface.Capture().At(96, 54).r, 0.5f);

    Input::Current().Push(WheelEvent{{96, 54}, -100});
    RunFrames(1);
    // The furthest it can go: 2000 of content less the 500 in view.
    EXPECT_EQ(view.content->anchoredPosition.y, 1500);
    const Picture scrolled = surface.Capture();
    EXPECT_GT(scrolled.At(96, 54).r, 0.9f);
    // The view spans x from 46 to 146, while the red box, 190 pixels wide, would cover x = 20 if
    // it were not clipped.
    EXPECT_LT(scrolled.At(96, 15).r + scrolled.At(20, 54).r, 0.5f);
}

}  // namespace
}  // namespace thornveil
