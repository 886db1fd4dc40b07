#pragma once

namespace thornveil::ZavAI {

/// Where an opponent is walking, where it may, and when it can next dash.
class MovingData {
public:
    static constexpr float kArrivalDistance = 0.5f;  ///< This near to its point, it stands.

    float state = 0;         ///< The move blend that it is heading for: 0 stand, -1 step back, else a walk or run code.
    float _state = 0;        ///< The smoothed blend that the animator gets.
    float movePosition = 0;  ///< The x that it walks to.
    float Interval_Dash = 0;  ///< The usual seconds between dashes.
    float dashTime = 0;       ///< Seconds until it may dash.
    float location_Max = 0;   ///< The ends of its arena, set by whoever places it.
    float location_Min = 0;

    bool canDash() const { return dashTime <= 0; }
    /// False starts a cooldown, and true clears it.
    void canDash(bool value);
};

}  // namespace thornveil::ZavAI
