#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.hpp"

namespace thornveil {

// clang-format off
enum class KeyCode {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Backquote,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(KeyCode::Backquote) + 1;

/// The key of a lower-case letter.
constexpr KeyCode LetterKey(char letter) {
    return static_cast<KeyCode>(letter - 'a');
}
/// The control path that a key feeds: "<Keyboard>/x", "<Keyboard>/upArrow".
std::string ControlPath(KeyCode key);

struct KeyEvent {
    KeyCode key = KeyCode::A;
    bool down = true;
    bool repeat = false;  ///< Set by `Input` on a press of a key that is already down.
};

enum class PointerPhase {
    Down,
    Move,  ///< The mouse also moves while it is up.
    Up,
    Cancel,  ///< Ends the press as `Up` does, but clicks nothing.
};

using PointerId = std::int64_t;
/// The mouse counts as one more finger.
inline constexpr PointerId kMousePointer = -1;

struct PointerEvent {
    PointerId id = kMousePointer;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{0};  ///< In pixels from the bottom left corner.
};

struct TextEvent {
    std::string text;  ///< UTF-8.
};

struct WheelEvent {
    Vec2 position{0};
    float notches = 0;  ///< Positive away from the player.
};

struct FocusEvent {
    bool focused = true;
};

using DeviceEvent = std::variant<KeyEvent, PointerEvent, TextEvent, WheelEvent, FocusEvent>;

}  // namespace thornveil
