/*
 * Builds a capsule that can be hit and removes it after one blow or when its time runs out. Both
 * ways end in Vanish, which also drops the stored action.
 */
#include "game/hero/decoy.hpp"

#include "engine/physics/hit_shape.hpp"

namespace thornveil {

namespace {

constexpr float kRadius = 0.3f;

}  // namespace

Main_Combat::Zav_1& Main_Combat::Zav_1::Create(Vec3 position, float height, int layer) {
    Object& object = NewObject("Decoy");
    object.layer = layer;
    object.SetPosition(position);
    // The centre is raised by half the height so that the capsule stands on the given position: a
    // height of 2.2 puts it 1.1 above.
    object.Add<HitShape>(Capsule::Upright({0, height / 2, 0}, kRadius, height));

    Zav_1& decoy = object.Add<Zav_1>();
    decoy.HP = 1;
    decoy.id = -1;
    return decoy;
}

void Main_Combat::Zav_1::Initialization(float time, std::function<void()> action) {
    A = std::move(action);
    StartRoutine(Expire(time));
}

Routine Main_Combat::Zav_1::Expire(float time) {
    // Its time starts on the frame after the dodge that laid it.
    co_await NextFrame();
    co_await Seconds(time);
    Vanish();
}

HitType Main_Combat::Zav_1::ReceiveAttack(const HitData_Enemy& /*value*/) {
    // Runs before Vanish, which clears the action.
    if (A) A();
    Vanish();
    return HitType::空;
}

void Main_Combat::Zav_1::Vanish() {
    // With the action cleared and the shape switched off first, a further blow in the same frame
    // finds nothing to trigger.
    A = nullptr;
    Owner().Require<HitShape>().SetEnabled(false);
    Destroy(Owner());
}

}  // namespace thornveil
