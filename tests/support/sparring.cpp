/*
 * Builds a bare fighting ground in a fresh engine, with a floor that doubles as the level and
 * dummies that record what reaches them. The constructor registers the content and sets the level
 * before any dummy exists. NewDummy then makes a rigged fighter and plays one frame, so that tests
 * receive it started.
 */
#include "support/sparring.hpp"

#include "content/content.hpp"
#include "content/fighters/fighter_rig.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/physics_2d.hpp"
#include "game/data/level_role.hpp"
#include "game/data/time_scale_service.hpp"

namespace thornveil {

namespace {

class Yard : public Component, public Ilevel {
public:
    Object& SceneObject() const override { return Owner(); }
    Vec2 startLocation() const override { return {-20, 0}; }
    Vec2 endLocation() const override { return {20, 0}; }
    float length() const override { return 40; }
    std::string placeName() const override { return "Yard"; }
    void PlayLevelCover() override {}
    void StartGame() override {}
};

}  // namespace

bool Dummy::Forewarning(const HitData_Enemy& value) {
    warnings.push_back(value);
    return true;
}

HitType Dummy::HitObject(const HitData_Wepon& value) {
    reported.push_back(value);
    // A mere warning is answered with 空, so ownAnswer counts only for real blows.
    return value.data_Wepon.warn() ? HitType::空 : ownAnswer;
}

SparringTest::SparringTest() {
    RegisterContent(engine);
    Object& ground = NewObject("Ground");
    ground.layer = kTerrainLayer;
    ground.tag = "Floor";
    auto& floor = ground.Add<BoxCollider>();
    floor.size = {100, 2};
    // Half the height of 2, downwards, which puts the floor's surface at y = 0.
    floor.offset = {0, -1};
    Yard& yard = ground.Add<Yard>();
    CurrentLevel::Main_Level() = RefTo(yard);
    TimeScaleService::SetRoutineHost(yard);
    // Bodies on the hero layer pass through each other and through enemies, so fighters can stand
    // close without being pushed apart.
    Physics2D::IgnoreLayerCollision(kHeroLayer, kHeroLayer);
    Physics2D::IgnoreLayerCollision(kHeroLayer, kEnemyLayer);
}

Dummy& SparringTest::NewDummy(float x) {
    const auto build = [](Object& root) {
        Dummy& dummy = root.Add<Dummy>();
        dummy._weapon = RefTo(RigFighter(dummy, "hero").weapon);
    };
    Dummy& dummy = *Instantiate(Template{"Dummy", build}).Get<Dummy>();
    dummy.position({x, 0, 0});
    dummy.SetBaseAttributes({125, 150, 5000, 1250, 1, 2.5f});
    dummy.HP = 5000;
    dummy.STR = 1250;
    RunFrames(1);
    return dummy;
}

bool SparringTest::RunUntil(const std::function<bool()>& done, float seconds, float frameSeconds) {
    const double latest = Time().RealNow() + seconds;
    while (!done() && Time().RealNow() < latest) RunFrames(1, frameSeconds);
    // A condition met in the last frame still counts, and one met at the outset plays no frame.
    return done();
}

}  // namespace thornveil
