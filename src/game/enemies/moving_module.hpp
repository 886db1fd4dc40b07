#pragma once

#include "engine/routine/routine.hpp"
#include "game/enemies/moving_data.hpp"

namespace thornveil::ZavAI {

template <class T>
class ComBatAI;

/// Walks an opponent by itself: keeps choosing a point near the hero, goes there, and faces him while at rest.
/// Attacks steer it only through `fight` and `attackDistance`.
class MovingModule : public MovingData {
public:
    bool isEnabled = false;         ///< The master switch; no attack sequence starts without it.
    bool enabled_Location = false;  ///< It chooses points.
    bool enabled_Moving = false;    ///< It walks.
    bool fight = false;             ///< It holds `attackDistance` instead of drifting.
    float updatePointTime = 0;      ///< Scales the seconds between two idle points.
    float distance_Min = 0;         ///< The band, measured from the hero, in which it drifts.
    float distance_Max = 0;
    float moveCode = 1;    ///< The blend for its present idle pace.
    float runCode = 1.5f;  ///< The blend for running.
    float attackDistance = 0;

    bool enabled() const { return isEnabled; }
    void enabled(bool value) { isEnabled = enabled_Moving = enabled_Location = value; }

    /// Starts its two routines on `objectAI`, which must be what holds this module.
    void initialization(ComBatAI<MovingModule>& objectAI, float pointPeriod);

private:
    Routine PositionJudgement();
    Routine MoveJudgement();
    float PointOnOwnSide(float distance) const;
    float WantedBlend();
    void Walk();

    ComBatAI<MovingModule>* target = nullptr;
};

}  // namespace thornveil::ZavAI
