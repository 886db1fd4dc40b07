#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.hpp"

namespace thornveil {

/// What the settings menu edits. A new record holds the defaults.
struct SetingData {
    static constexpr std::size_t kControls = 5;  ///< The joystick, then the four buttons.
    /// The range of a control's size factor, for the menu's slider and for what a save may hold.
    static constexpr float kMinSize = 0.5f;
    static constexpr float kMaxSize = 2;
    /// The faintest a control may be made, so that none is ever lost from sight.
    static constexpr float kMinAlpha = 0.1f;

    std::array<Vec2, kControls> postion_Button{{{400, 250}, {-250, 180}, {-460, 344}, {-226, 403}, {-500, 117}}};
    std::array<float, kControls> size_Button{1, 1, 1, 1, 1};
    std::array<float, kControls> alpha_Button{1, 1, 1, 1, 1};
    float volume_Music = 1;
    float volume_Sound = 1;
    bool fixdeMovingRocker = false;  ///< The joystick stays put instead of following the touch.
    bool usePixelate = false;

    static SetingData OriginalData() { return {}; }
    bool operator==(const SetingData&) const = default;
};

/// The root of the save file.
struct GameData {
    static constexpr std::uint8_t kLastLevel = 4;

    std::string playerName;
    std::uint8_t LevelIndex = 0;                 ///< The hardest opponent unlocked.
    std::string Zav1_1 = "1_1-----> ╰(*°▽°*)╯";  ///< A marker written with every save.
    SetingData setingData;

    /// Where the save file lies.
    static std::string Path();
    bool operator==(const GameData&) const = default;
};

/// A character sheet. It is no part of the save file.
struct PlayerData {
    int MaxHP = 0;
    int ATK = 0;
    int DEF = 0;
    int EXP = 0;

    static constexpr PlayerData OriginalData() { return {1551, 125, 150, 500}; }
};

}  // namespace thornveil
