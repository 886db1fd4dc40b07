#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/object.hpp"

namespace thornveil {

/// Spots of light that creep to where level moonbeams, one above the other, strike the scenery. Child 0 is the first
/// spot, a sprite; the others are copies of it.
class MoonBeam : public Component {
public:
    LayerMask layerMask;
    Vec2 origin{0};      ///< Of the lowest beam, from the object.
    float interval = 0;  ///< Units between two beams.
    std::uint8_t quantity = 0;
    std::vector<Ref<Object>> lights;

    /// Fades every spot to that opacity, in real time, and then runs `action` if there is one.
    void SetAlpha(float alpha, std::function<void()> action = {});

    void Awake() override { SetAlpha(1); }
    void Update() override;

private:
    void MakeLights();
    Routine Fade(float alpha, std::function<void()> action);
};

}  // namespace thornveil
