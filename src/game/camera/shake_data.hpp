#pragma once

#include "engine/scene/engine.hpp"

namespace thornveil {

enum class shakeMode { Hit, Parrying, GetHurt };

/// The character of one kind of camera shake.
struct ShakeData {
    float Enlarge = 0;        ///< Degrees of zoom per unit of push.
    float Speed = 0;          ///< Scales the push; also the least speed out and back, in units a second.
    float RecoverySpeed = 0;  ///< The rate of easing toward the shake point, halved on the way back.

    /// Where a push from `base` takes the camera.
    Vec3 GetPoint(Vec3 base, Vec3 vector) const { return base + vector * (Speed * Rng().Range(0.8f, 1.2f)); }
};

}  // namespace thornveil
