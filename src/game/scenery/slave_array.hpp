#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/curve.hpp"
#include "engine/scene/template.hpp"

namespace thornveil {

/// A procession that walks, over and over, along the edge collider on its object, all but its last segment. It runs
/// only while it is on the screen.
class SlaveArray : public Component {
public:
    /// By the distance along the path.
    Curve _position_X, _position_Y, _angle;
    /// A team is one of the first and four of the second.
    Template _boss, _slave;
    float interval = 0;  ///< Units between the walkers of a team.
    float speed = 0;     ///< Units a second.
    std::uint8_t teams = 0;

    std::vector<Ref<Object>> transforms;
    std::vector<float> points;  ///< How far along the path each walker is.
    float distance = 0;         ///< The length of the walked stretch.

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void TracePath(const std::vector<Vec2>& path);
    void PlaceTeams();
};

}  // namespace thornveil
