/*
 * Names the control path of a key, working out letters from their position and looking up the
 * rest.
 */
#include "engine/input/device_event.hpp"

#include <array>

namespace thornveil {

std::string ControlPath(KeyCode key) {
    constexpr int kLetterCount = static_cast<int>(KeyCode::Z) + 1;
    // In the order of the enumerators after Z; the assertion checks only the count. `Space` is 30,
    // and 30 - 26 finds entry 4.
    constexpr std::array kNames{"upArrow", "downArrow", "leftArrow", "rightArrow", "space", "enter",    "escape",
                                "tab",     "backspace", "delete",    "home",       "end",   "backquote"};
    static_assert(kLetterCount + kNames.size() == kKeyCount);

    const int index = static_cast<int>(key);
    const std::string name =
        index < kLetterCount ? std::string(1, static_cast<char>('a' + index)) : kNames[index - kLetterCount];
    return "<Keyboard>/" + name;
}

}  // namespace thornveil
