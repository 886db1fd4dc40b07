#pragma once

#include <array>
#include <memory>

#include "engine/core/layer_mask.hpp"
#include "engine/physics/touches.hpp"

class b2ContactFilter;

namespace thornveil {

/// The run's Box2D world. Bodies and colliders are plain data that it reads before each step, so they may be changed
/// at any time. Game code uses `Physics2D`.
class Simulation {
public:
    Simulation();
    ~Simulation();

    b2World& World() { return *world_; }
    /// The one static body that carries every collider without a body, and holds every hinge.
    b2Body& Scenery() { return *scenery_; }

    bool LayersMeet(int first, int second) const { return !ignoredLayers_[first].Has(second); }
    void IgnoreLayers(int first, int second);

    Roster<Body> bodies;
    Roster<Collider> colliders;
    Touches touches;

private:
    void Step(float seconds);

    std::array<LayerMask, 32> ignoredLayers_{};
    std::unique_ptr<b2ContactFilter> filter_;
    std::unique_ptr<b2World> world_;
    b2Body* scenery_ = nullptr;
    Subscription stepping_;
};

}  // namespace thornveil
