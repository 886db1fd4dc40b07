// Launches a fighter's body along the floor at a range of speeds, and records how far it slides.

#include <array>

#include <nlohmann/json.hpp>

#include "engine/physics/collider_shapes.hpp"
#include "engine/scene/resources.hpp"
#include "measurement.hpp"

namespace thornveil::bake {
namespace {

/// Units a second: from a nudge to a push across the whole arena.
constexpr std::array<float, 12> kLaunchSpeeds{0.5f, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
// A threshold rather than zero, because a speed that shrinks by a share each step only creeps
// toward zero.
constexpr float kRestingSpeed = 1e-4f;
constexpr float kEarlySeconds = 0.5f;
constexpr float kLongestSlideSeconds = 60;
constexpr Vec2 kFloorSize{4000, 2};
constexpr Vec2 kFighterSize{0.4f, 1.8f};

struct Slide {
    float early = 0;  ///< Units covered in `kEarlySeconds`.
    float whole = 0;
};

// The floor's box is lowered by half its height and the capsule raised by half of its own, so the
// surface and the fighter's feet meet at y = 0.
Body& BuildFighterOnFloor() {
    auto& floor = NewObject("Floor").Add<BoxCollider>();
    floor.size = kFloorSize;
    floor.offset = {0, -kFloorSize.y / 2};

    const Json tuning = Resources::ReadJson("FighterBody");
    Object& fighter = NewObject("Fighter");
    Body& body = fighter.Add<Body>();
    body.mass = tuning["mass"].As<float>();
    body.drag = tuning["drag"].As<float>();
    body.gravityScale = Resources::ReadJson("GlobalVariables")["gravityScale"].As<float>();
    auto& capsule = fighter.Add<CapsuleCollider>();
    capsule.size = kFighterSize;
    capsule.offset = {0, kFighterSize.y / 2};
    return body;
}

// Starts again from x = 0 at the height the body already has, so its x position afterwards is the
// distance slid.
Slide Launch(Body& body, float speed) {
    body.SetPosition({0, body.Position().y});
    body.SetVelocity({speed, 0});
    Slide slide;
    for (float time = 0; body.Velocity().x > kRestingSpeed; time += Time().fixedDeltaTime) {
        if (time > kLongestSlideSeconds) throw AssetError("FighterBody.json: /drag: a sliding body does not stop");
        Engine::Current().Frame(Time().fixedDeltaTime);
        slide.whole = body.Position().x;
        // Keeps following the slide for each frame that begins before the limit. A body that stops
        // sooner leaves both distances equal.
        if (time < kEarlySeconds) slide.early = slide.whole;
    }
    return slide;
}

void BakeInertia() {
    // One body serves all the launches, which works because Launch resets its position and
    // velocity each time. Each speed adds one row to both tables, so their rows correspond.
    Body& body = BuildFighterOnFloor();
    Table whole;
    Table early;
    for (const float speed : kLaunchSpeeds) {
        const Slide slide = Launch(body, speed);
        whole.push_back({{"force", speed}, {"distance", Rounded(slide.whole)}});
        early.push_back({{"force", speed}, {"distance", Rounded(slide.early)}});
    }
    WriteResource("GameData/InertialDistanceData", {{"dashDatas", whole}});
    WriteResource("GameData/DashData_0.5", {{"dashDatas", early}});
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    // Expects exactly one argument, the folder of baked assets, which goes to Measure along with
    // the function to run.
    if (argc != 2) return Usage("bake_inertia BAKED_ASSETS");
    return Measure(argv[1], BakeInertia);
}
