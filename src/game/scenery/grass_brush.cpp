#include "game/scenery/grass_brush.hpp"

#include "engine/scene/engine.hpp"
#include "game/scenery/interacting_grass.hpp"

namespace thornveil {
namespace {

constexpr float kPushPerSpeed = 0.45f;  // For each unit a second.
constexpr float kGrassHeight = 0.6f;    // Units.
constexpr float kLongestStride = 3;     // Units in one frame. Whoever goes farther has been put there.

}  // namespace

void GrassBrush::Start() {
    lastX_ = Owner().Position().x;
}

void GrassBrush::Update() {
    const Vec3 position = Owner().Position();
    const float from = std::exchange(lastX_, position.x);
    const float stride = std::abs(position.x - from);
    if (stride == 0 || stride > kLongestStride || position.y > kGrassHeight || Time().DeltaTime() <= 0) return;

    const float push = kPushPerSpeed * stride / Time().DeltaTime();
    InteractingGrass::All().ForEach([&](InteractingGrass& tuft) {
        const float x = tuft.Owner().Position().x;
        if ((from < x) != (position.x < x)) tuft.AddForce(push, position.x > from);
    });
}

}  // namespace thornveil
