#pragma once

#include <string>

#include "engine/physics/collider.hpp"
#include "game/data/trigger_direction.hpp"

namespace thornveil {

/// Whatever wants to hear from its terrain sensors.
class ITerrainCollider {
public:
    virtual ~ITerrainCollider() = default;
    virtual void Enter(Collider& terrain, Trigger_Direction side) = 0;
    virtual void Exit(Collider& terrain, Trigger_Direction side) = 0;
};

/// A sensor on one side of something: it reports the terrain that enters and leaves the trigger on its object.
class TerrainDetection : public Component {
public:
    std::string Tags;  ///< A collider counts when its tag is any piece of this text.
    Trigger_Direction direction = Trigger_Direction::Down;
    Ref<ITerrainCollider> Target;

    void Awake() override;

private:
    bool Reports(const Collider& other) const;
};

}  // namespace thornveil
