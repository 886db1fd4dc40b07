/*
 * Pushes raw SDL events into the queue, pumps them through the translation and checks what the
 * input system and the engine make of them one frame later. Pointer events gather in a vector in
 * the order they arrive, while keys and quitting are read from Input and from the exit code.
 */
#include "engine/app/event_translation.hpp"

#include <SDL2/SDL.h>

#include "engine/app/offscreen_surface.hpp"
#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

/// A dense display: the window has two pixels to each of the mouse's units.
class WindowEvents : public EngineTest {
protected:
    void Send(SDL_Event event) {
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        // The size is the window's in mouse units, against a surface of 800 by 400 pixels.
        PumpEvents({400, 200});
        RunFrames(1);
    }

    OffscreenSurface surface{800, 400};
    std::vector<PointerEvent> pointers;
    // Declared after the vector it fills, so it is destroyed first and cannot call into a dead
    // one.
    Subscription listening = Input::Current().pointer.Subscribe([this](auto& event) { pointers.push_back(event); });
};

TEST_F(WindowEvents, FingersAndTheMouseArriveInPixelsWithoutTheirEchoes) {
    Send({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7, .x = 0.25f, .y = 0.25f}});
    // SDL marks the mouse events it makes out of touches with this id. Letting them through would
    // count each finger twice.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 150}});

    // Two of the four events remain. The finger is at 0.25 * 800 = 200 across and (1 - 0.25) * 400
    // = 300 up, as y is turned to count from the bottom. The mouse is at 300 * 2 = 600 across and
    // 400 - 150 * 2 = 100 up.
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[0].id, 7);
    EXPECT_EQ(pointers[0].position, Vec2(200, 300));
    EXPECT_EQ(pointers[1].id, kMousePointer);
    EXPECT_EQ(pointers[1].position, Vec2(600, 100));
}

TEST_F(WindowEvents, InATallWindowPointersLandOnTheScreenBetweenTheBars) {
    Screen::FitWindow(800, 1200);
    const float heights[] = {0.5f, 0.25f, 0.1f};
    for (int finger = 0; finger < 3; ++finger) {
        Send({.tfinger = {
                  .type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 7 + finger, .x = 0.25f, .y = heights[finger]}});
    }
    std::map<PointerId, Vec2> landed;
    for (const PointerEvent& event : pointers) landed[event.id] = event.position;
    // Half of 1200 is 600 pixels above the window's bottom, and the bar below takes 300 of them.
    // The second finger gives 900 - 300 = 600. The third gives 1080 - 300 = 780, which lies in the
    // upper bar and is reported past the screen's edge, not clamped to it.
    EXPECT_EQ(landed[7], Vec2(200, 300));
    EXPECT_EQ(landed[8], Vec2(200, 600));
    EXPECT_GT(landed[9].y, Screen::Size().y);
}

TEST_F(WindowEvents, LosingTheFocusLetsGoAndClosingQuits) {
    constexpr SDL_Keycode kCyrillicChe = 0x447;
    // The scancode says X while the symbol is a Cyrillic letter, so keys must be read by their
    // place and not by the layout.
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_X, .sym = kCyrillicChe}}});
    EXPECT_TRUE(Input::Current().IsDown(KeyCode::X));

    // No key-up is ever sent, so the loss of focus alone has to release X.
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_FALSE(Input::Current().IsDown(KeyCode::X));

    Send({.type = SDL_QUIT});
    EXPECT_EQ(engine.ExitCode(), 0);
}

}  // namespace
}  // namespace thornveil
