/*
 * Scales its object a step each frame, up when a collider enters the zone and down when one
 * leaves. Both routines share the handle `change_` and start from the scale they find.
 */
#include "game/scenery/shadow.hpp"

#include "engine/routine/waits.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

constexpr float kSizesPerSecond = 5;
constexpr float kSmallestScale = 0.1f;

}  // namespace

Shadow::Shadow(Collider& zone) {
    zone.triggerEntered.Subscribe(*this, [this](Collider&) { StartRoutine(change_, Grow()); });
    zone.triggerExited.Subscribe(*this, [this](Collider&) { StartRoutine(change_, Shrink()); });
}

Routine Shadow::Grow() {
    while (Owner().LocalScale().x < Size) {
        Swell(1);
        co_await NextFrame();
    }
    // The last step may overshoot, so the exact size is set here.
    Owner().SetLocalScale(Vec3(Size));
}

Routine Shadow::Shrink() {
    while (Owner().LocalScale().x > kSmallestScale) {
        Swell(-1);
        co_await NextFrame();
    }
    Owner().SetLocalScale(Vec3(0));
}

// Steps are a share of `Size`, so growing from nothing takes about 0.2 seconds (1 / 5) whatever
// the size.
void Shadow::Swell(float direction) {
    Owner().SetLocalScale(Owner().LocalScale() + direction * Size * kSizesPerSecond * Time().DeltaTime());
}

}  // namespace thornveil
