/*
 * Turns a recorded blade path from JSON into curves that can be sampled at any time. Reading
 * yields one list of points a frame; the constructor regroups them into three curves a point, and
 * sampling rebuilds the point list for one moment. The later steps index without checks, relying
 * on the reader's rule that there is a frame and that all frames have equally many points.
 */
#include "game/combat/attack_curve.hpp"

#include "engine/core/hash.hpp"
#include "game/data/data_list.hpp"

namespace thornveil {

AttackTrajectory AttackTrajectory::Read(const Json& json) {
    AttackTrajectory trajectory{json["name"].As<std::string>()};
    for (const Json& entry : json["frames"].Items()) {
        AttackFrame& frame = trajectory.frames.emplace_back(AttackFrame{entry["time"].As<float>()});
        for (const Json& point : entry["points"].Items()) {
            frame.points.emplace_back(point["x"].As<float>(), point["y"].As<float>(), point["z"].As<float>());
        }
        const std::size_t count = frame.points.size();
        if (count < 2 || count > kLongestList) entry.Fail("a frame needs 2 to 255 points");
        // The first frame is compared with itself and passes, so it sets the count for the rest.
        if (count != trajectory.frames.front().points.size()) entry.Fail("its points do not match the first frame's");
    }
    if (trajectory.frames.empty()) json.Fail("a trajectory needs a frame");
    return trajectory;
}

// `name` is declared before `hash`, so it is already set when it is hashed.
AttackCurve::AttackCurve(const AttackTrajectory& trajectory)
    : name(trajectory.name), length(trajectory.frames.back().time), hash(NameHash(name)) {
    const std::vector<Vec3>& first = trajectory.frames.front().points;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Sums the gaps between neighbours: points at heights 0, 1 and 3 on one vertical give 1 +
        // 2 = 3.
        if (i > 0) distance += glm::distance(first[i - 1], first[i]);
        Curve& x = curves_X.emplace_back();
        Curve& y = curves_Y.emplace_back();
        Curve& z = curves_Z.emplace_back();
        for (const AttackFrame& frame : trajectory.frames) {
            x.AddKey(frame.time, frame.points[i].x);
            y.AddKey(frame.time, frame.points[i].y);
            z.AddKey(frame.time, frame.points[i].z);
        }
    }
}

std::vector<Vec3> AttackCurve::FrameValue(float time, Vec2 offset, bool right) const {
    std::vector<Vec3> points;
    points.reserve(curves_X.size());
    for (int i = 0; i < count_point(); ++i) {
        const float ahead = curves_X[i].Evaluate(time);
        // Only the blade's own reach is mirrored, not the offset: a reach of 2 at offset 5 gives x
        // = 7 facing right and 3 facing left.
        points.emplace_back(offset.x + (right ? ahead : -ahead), offset.y + curves_Y[i].Evaluate(time),
                            curves_Z[i].Evaluate(time));
    }
    return points;
}

}  // namespace thornveil
