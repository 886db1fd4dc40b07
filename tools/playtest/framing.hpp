#pragma once

#include "engine/render/rect.hpp"
#include "playtest/session.hpp"

namespace thornveil::playtest {

/// A round control as the screen shows it, in pixels.
struct Disc {
    Vec2 centre{0};
    float radius = 0;

    bool Covers(const Rect& area) const;
};

/// The five on-screen controls where they rest: each button's disc, and the joystick's ring.
std::vector<Disc> ControlsOnScreen();
/// A fighter's body as the screen shows it: the box around his hit shape.
Rect BodyOnScreen(const CombatModule& fighter);

/// Counts the frames of a fight in which the controls are up and either fighter's body is under one of them.
class ControlsWatch {
public:
    explicit ControlsWatch(Session& session);

    /// Of the fight frames, none when there were none.
    double Share() const { return fightFrames_ > 0 ? static_cast<double>(covered_) / fightFrames_ : 0; }

private:
    void Watch();

    Subscription watching_;
    int fightFrames_ = 0;
    int covered_ = 0;
};

}  // namespace thornveil::playtest
