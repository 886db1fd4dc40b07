#pragma once

#include <string>
#include <vector>

#include "engine/animation/rig.hpp"

namespace thornveil::playtest {

/// How far a fighter's body, weapon and shield reach under the floor. Cloth and hair are left out: they keep clear of
/// the floor on their own.
class FloorProbe {
public:
    struct Depth {
        float units = 0;   ///< Below the floor; 0 when all is above it.
        std::string bone;  ///< That carries the deepest point.
    };

    explicit FloorProbe(const Model& model);

    /// In the rig's present pose.
    Depth Measure(const Rig& rig) const;
    /// Over a clip, as play shows it.
    Depth Deepest(Rig& rig, const Clip& clip) const;

private:
    struct Point {
        Vec3 position{0};
        std::array<std::uint8_t, 4> joints{};
        Vec4 weights{0};
    };

    std::vector<Point> points_;
    std::vector<std::string> boneNames_;
};

}  // namespace thornveil::playtest
