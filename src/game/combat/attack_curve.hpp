#pragma once

#include <string>
#include <vector>

#include "engine/core/json.hpp"

namespace thornveil {

struct AttackFrame {
    float time = 0;
    std::vector<Vec3> points;  ///< From the fighter's feet, facing right. The first two are the hilt and the tip.
};

/// The recorded path of a blade through one animation state.
struct AttackTrajectory {
    std::string name;
    std::vector<AttackFrame> frames;

    /// Fails unless there is a frame and every frame has the same 2 to 255 points.
    static AttackTrajectory Read(const Json& json);
};

/// A trajectory made ready for sampling.
class AttackCurve {
public:
    explicit AttackCurve(const AttackTrajectory& trajectory);

    std::string name;
    float length = 0;    ///< The time of the last frame, which stands for the whole state.
    float distance = 0;  ///< Along the points of the first frame.
    std::vector<Curve> curves_X, curves_Y, curves_Z;
    int hash = 0;  ///< As the animator reports it for the state.

    int count_point() const { return static_cast<int>(curves_X.size()); }
    /// Every point at `time`, mirrored in x unless `right`, then moved by `offset`.
    std::vector<Vec3> FrameValue(float time, Vec2 offset, bool right) const;
};

}  // namespace thornveil
