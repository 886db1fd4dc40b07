#pragma once

#include "engine/physics/collider.hpp"

namespace thornveil {

/// A shadow that grows when something enters its zone and shrinks away when something leaves.
class Shadow : public Component {
public:
    /// `zone` is a trigger on an object of its own, which does not shrink with the shadow.
    explicit Shadow(Collider& zone);

    float Size = 1;  ///< The scale when it is fully grown.

private:
    Routine Grow();
    Routine Shrink();
    void Swell(float direction);

    RoutineHandle change_;
};

}  // namespace thornveil
