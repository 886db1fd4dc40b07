#pragma once

#include "engine/scene/object.hpp"

namespace thornveil {

/// How one foot departs from its animation, in world space. The leg bends to follow.
struct FootGoal {
    Vec3 shift{0};
    Quat turn = kNoRotation;

    bool IsSet() const { return shift != Vec3(0) || turn != kNoRotation; }

    /// Turns `foot` and the two bones above it, keeping the knee in the plane it bends in.
    void ApplyTo(Object& foot) const;
};

}  // namespace thornveil
