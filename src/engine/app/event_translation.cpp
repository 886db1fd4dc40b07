/*
 * Turns SDL's events into the engine's device events and hands them to Input. PumpEvents drains
 * the queue and sends each event through TranslateEvent, which returns nothing for those that have
 * no meaning here. Positions from the mouse, the wheel and fingers all become shares of the window
 * first, so that ToPixels is the one place that knows the screen's pixels.
 */
#include "engine/app/event_translation.hpp"

#include <SDL.h>

#include "engine/input/input.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

// Goes by the symbol first, so letters follow the player's layout, and by the key's place only as
// a fallback.
std::optional<KeyCode> KeyOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return LetterKey(static_cast<char>(key.sym));
    switch (key.sym) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_BACKQUOTE: return KeyCode::Backquote;
        default: break;
    }
    // A layout without Latin letters is played by the keys' places.
    constexpr SDL_Keycode kLastAscii = 127;
    // The test of the symbol keeps punctuation from becoming a letter: where a French layout has a
    // comma in the place of M, the key stays unmapped. A Cyrillic symbol lies above 127, so the
    // key in the place of A gives the letter a.
    if (key.sym > kLastAscii && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return LetterKey(static_cast<char>('a' + key.scancode - SDL_SCANCODE_A));
    }
    return std::nullopt;
}

/// `share` runs from (0, 0) at the window's top left to (1, 1). Pixels are the screen's, which may not fill the window.
Vec2 ToPixels(Vec2 share) {
    const Rect window = Screen::WindowArea();
    // Shares count down from the top and pixels up from the bottom. In an area from (0, 0) to
    // (800, 600), the share (0.25, 0.25) becomes (200, 450).
    return window.min + Vec2(share.x, 1 - share.y) * window.Size();
}

/// SDL also reports each touch as a mouse, and may report the mouse as a touch; those echoes are dropped.
std::optional<DeviceEvent> FromMouse(Uint32 mouse, PointerPhase phase, Vec2 share) {
    if (mouse == SDL_TOUCH_MOUSEID) return std::nullopt;
    return PointerEvent{kMousePointer, phase, ToPixels(share)};
}

std::optional<DeviceEvent> FromFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
    // SDL's finger id keeps several touches apart. Its coordinates are already shares of the
    // window, so they need no division.
    return PointerEvent{finger.fingerId, phase, ToPixels({finger.x, finger.y})};
}

}  // namespace

std::optional<DeviceEvent> TranslateEvent(const SDL_Event& event, Vec2 windowPoints) {
    // The lower bound of 1 avoids a division by 0 when the window has no size.
    const auto share = [windowPoints](int x, int y) { return Vec2(x, y) / glm::max(windowPoints, 1.0f); };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down event while a key is held, and each repeat is passed on as
            // another press.
            if (const auto key = KeyOf(event.key.keysym)) return KeyEvent{*key, event.type == SDL_KEYDOWN};
            return std::nullopt;
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return FromMouse(event.button.which,
                             event.type == SDL_MOUSEBUTTONUP ? PointerPhase::Up : PointerPhase::Down,
                             share(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return FromMouse(event.motion.which, PointerPhase::Move, share(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return WheelEvent{ToPixels(share(event.wheel.mouseX, event.wheel.mouseY)), event.wheel.preciseY};
        case SDL_FINGERDOWN: return FromFinger(event.tfinger, PointerPhase::Down);
        case SDL_FINGERMOTION: return FromFinger(event.tfinger, PointerPhase::Move);
        case SDL_FINGERUP: return FromFinger(event.tfinger, PointerPhase::Up);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
            return std::nullopt;
        default: return std::nullopt;
    }
}

void PumpEvents(Vec2 windowPoints) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a quit request, so events queued behind it still reach Input.
        if (event.type == SDL_QUIT) Engine::Current().Quit();
        if (auto translated = TranslateEvent(event, windowPoints)) Input::Current().Push(std::move(*translated));
    }
}

}  // namespace thornveil
