#pragma once

#include "playtest/session.hpp"

namespace thornveil::playtest {

/// Counts the fight frames in which the two fighters stand inside one another: their hit shapes overlap by more
/// than a third of the narrower one's width while neither of them is dashing.
class Spacing {
public:
    explicit Spacing(Session& session);

    /// Of the fight frames so far; 0 before the first.
    double OverlapShare() const;

    /// By how much two bodies overlap along x, and whether that is more than a third of the narrower one's width.
    static float Overlap(float gap, float radiusA, float radiusB);
    static bool TooClose(float gap, float radiusA, float radiusB);

private:
    void Watch();

    Subscription watching_;
    int fightFrames_ = 0;
    int overlapping_ = 0;
};

}  // namespace thornveil::playtest
