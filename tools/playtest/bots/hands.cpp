/*
 * Keeps a planned span of real time for each key; Hold writes it, and Move compares it with the
 * clock and sends only the changes.
 */
#include "playtest/bots/hands.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil::playtest {

Hands::Hands() : send([](KeyCode key, bool down) { Input::Current().Push(KeyEvent{key, down}); }) {}

void Hands::Hold(KeyCode key, float seconds, float after) {
    Finger& finger = fingers_[static_cast<std::size_t>(key)];
    finger.from = Time().RealNow() + after;
    finger.until = finger.from + seconds;
}

void Hands::ReleaseAll() {
    for (Finger& finger : fingers_) finger.until = 0;
    Move();
}

void Hands::Steer(float direction) {
    // Long enough for this frame's Move and over by the next, so walking on takes a call each
    // frame.
    Hold(direction > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow, 0.001f);
}

bool Hands::IsBusy(KeyCode key) const {
    const Finger& finger = fingers_[static_cast<std::size_t>(key)];
    return finger.down || finger.until > Time().RealNow();
}

void Hands::Move() {
    const double now = Time().RealNow();
    for (std::size_t key = 0; key < fingers_.size(); ++key) {
        Finger& finger = fingers_[key];
        const bool down = now >= finger.from && now < finger.until;
        // exchange stores the new state and returns the old one, so a key held over many frames is
        // sent once.
        if (down != std::exchange(finger.down, down)) send(static_cast<KeyCode>(key), down);
    }
}

}  // namespace thornveil::playtest
