#pragma once

#include <array>
#include <functional>

#include "engine/input/device_event.hpp"

namespace thornveil::playtest {

inline constexpr KeyCode kAttackKey = KeyCode::X;
inline constexpr KeyCode kDashKey = KeyCode::Z;
inline constexpr KeyCode kGuardKey = KeyCode::C;
inline constexpr KeyCode kPhantomKey = KeyCode::A;

/// A bot's fingers: each key is held from one moment of real time to another.
class Hands {
public:
    /// What a change of a key does; by default it is a key event.
    std::function<void(KeyCode, bool down)> send;

    Hands();

    /// Replaces whatever was planned for that key. One that is down, and wanted down at once, stays down.
    void Hold(KeyCode key, float seconds, float after = 0);
    void Tap(KeyCode key, float after = 0) { Hold(key, 0.07f, after); }
    void Release(KeyCode key) { Hold(key, 0); }
    void ReleaseAll();
    /// Leans left (-1) or right (1) for the coming frame.
    void Steer(float direction);
    /// Down, or about to be.
    bool IsBusy(KeyCode key) const;

    /// Sends what has changed. Once a frame.
    void Move();

private:
    struct Finger {
        double from = 0;
        double until = 0;
        bool down = false;
    };

    std::array<Finger, kKeyCount> fingers_;
};

}  // namespace thornveil::playtest
