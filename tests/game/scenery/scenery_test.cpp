/*
 * Checks the scenery effects one at a time: fog, grass, hanging figures, a procession, moonlight
 * and shadows. Each test builds its small scene in code, runs frames or seconds, and reads what
 * would be seen, such as material values, positions, scales and colours. Where a component reads
 * its surroundings as it starts, the scene has to be complete before the component is added or
 * activated. Several tests go on after a target is destroyed or moved, to show that the effect
 * copes.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/hit_shape.hpp"
#include "game/combat/combat_module.hpp"
#include "game/scenery/flipbook.hpp"
#include "game/scenery/fog_vfx.hpp"
#include "game/scenery/follow_objet.hpp"
#include "game/scenery/grass_brush.hpp"
#include "game/scenery/hangers.hpp"
#include "game/scenery/interacting_grass.hpp"
#include "game/scenery/moon_beam.hpp"
#include "game/scenery/shadow.hpp"
#include "game/scenery/slave_array.hpp"
#include "game/scenery/terrain_detection.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

class SceneryTest : public EngineTest {
protected:
    static Object& NewSprite(Object* parent, Vec3 position = Vec3(0)) {
        Object& object = NewObject("Sprite", parent);
        object.SetLocalPosition(position);
        object.Add<SpriteRenderer>(Sprite::FromFile("art/camp/spot"));
        return object;
    }

    static SlaveArray& NewProcession(std::vector<Vec2> path, std::uint8_t teams) {
        Object& road = NewObject("Road");
        // The collider merely carries the path: the procession reads the points from it and
        // removes it when it sets itself up. The templates build empty objects, so their names
        // alone tell boss from slave.
        road.Add<EdgeCollider>().points = std::move(path);
        auto& procession = road.Add<SlaveArray>();
        procession._boss = {"Boss", [](Object&) {}};
        procession._slave = {"Slave", [](Object&) {}};
        procession.teams = teams;
        procession.interval = 0.5f;
        return procession;
    }
};

TEST_F(SceneryTest, FogTellsEachLayerItsSizeAndWhereTheClearPatchIs) {
    Object& fog = NewObject("Fog");
    Object& layer = NewSprite(&fog, {1, 2, 0});
    layer.SetLocalScale({2, 1, 1});
    Object& patch = NewSprite(nullptr, {4, 0, 0});
    patch.SetLocalScale(Vec3(1.5f));
    fog.Add<FogVFX>().target = RefTo(patch);
    RunFrames(2);

    const Material& material = *layer.Get<Renderer>()->SharedMaterial();
    EXPECT_EQ(material.GetVector("_mainSize"), Vec4(10, 5, 0, 0));
    EXPECT_FLOAT_EQ(material.GetVector("_maskSize").y, 3.84f);
    // The patch's position as seen from the layer: (4, 0) - (1, 2) = (3, -2).
    EXPECT_EQ(material.GetVector("_maskPosition"), Vec4(3, -2, 0, 0));
    EXPECT_TRUE(FogVFX::Data_vfx::Coincide({0, 0}, {2, 2}, {1.9f, 0}, {2, 2}));
    // Two boxes of size 2 overlap when their centres are 1.9 apart. At exactly 2 they touch along
    // an edge, which does not count.
    EXPECT_FALSE(FogVFX::Data_vfx::Coincide({0, 0}, {2, 2}, {2, 0}, {2, 2}));

    Destroy(patch);
    RunFrames(2);
}

TEST_F(SceneryTest, GrassLeansTheWayItIsPassedSwingsBackAndComesToRest) {
    auto& passed = NewSprite(nullptr, {0.05f, 0, 0}).Add<InteractingGrass>();
    auto& spared = NewSprite(nullptr, {5, 0, 0}).Add<InteractingGrass>();
    Object& runner = NewObject("Runner");
    runner.Add<GrassBrush>();
    int ends = 0;
    Log::Stream().Subscribe(runner, [&](const LogEntry& entry) { ends += entry.message == "结束"; });
    // This frame lets the brush record where the runner starts. The step to 0.15 then crosses the
    // grass at 0.05.
    RunFrames(1);

    runner.SetPosition({0.15f, 0, 0});
    float right = 0, left = 0;
    // The material shows just the current angle, so the furthest lean to each side is gathered
    // over 300 frames. The grass goes to its full angle, swings back as far as -0.75 and then
    // rests at 0, with the end logged once.
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames(1);
        const float shown = passed.Owner().Get<Renderer>()->SharedMaterial()->GetFloat("_WindRotation");
        right = std::max(right, shown);
        left = std::min(left, shown);
    }
    EXPECT_FLOAT_EQ(right, InteractingGrass::MaxAngle);
    EXPECT_FLOAT_EQ(left, -0.75f);
    EXPECT_EQ(passed.roata, 0);
    EXPECT_EQ(ends, 1);

    // This step crosses the grass at 5 as well, but in a single jump of nearly 12 units, which
    // must not count as walking.
    runner.SetPosition({12, 0, 0});
    RunFrames(5);
    EXPECT_EQ(spared.roata, 0) << "a fighter who is put somewhere else has walked through nothing";
}

TEST_F(SceneryTest, HangersPoseAndSwingAllButTheLastChildWhileTheyAreSeen) {
    Object& gallows = NewSprite(nullptr);
    for (int i = 0; i < 7; ++i) {
        auto& animator = NewObject("Figure", gallows).Add<Flipbook>();
        animator.Owner().SetLocalPosition({0, 5, 0});
        for (int pose = 1; pose <= 8; ++pose) animator.states[fmt::format("吊起_{}", pose)] = {};
    }
    // The figures and their states have to exist by now, because the poses are given out before
    // any frame runs. Child 3 takes pose 4, one above its index, child 5 gets some pose from 5 to
    // 8, and the last child is left alone.
    auto& hangers = gallows.Add<Hangers>();
    hangers.curve_X = {{0, 0}, {1, 2}};
    hangers.speed = 1;
    EXPECT_EQ(gallows.Child(3).Get<Flipbook>()->State(), "吊起_4");
    EXPECT_THAT(gallows.Child(5).Get<Flipbook>()->State(), ::testing::MatchesRegex("吊起_[5-8]"));
    EXPECT_EQ(gallows.Child(6).Get<Flipbook>()->State(), "");

    // The curve lasts one second, so two seconds of frames bring the phase back to 0.25. There a
    // rise from 0 to 2 gives 0.5; the height is not touched.
    hangers.times[0] = 0.25f;
    RunFrames(121);
    EXPECT_NEAR(gallows.Child(0).LocalPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(gallows.Child(0).LocalPosition().y, 5);

    gallows.Get<Renderer>()->visibilityChanged.Raise(false);
    EXPECT_FALSE(hangers.IsEnabled());
    // The component has to keep listening while it is disabled, or it could never switch itself on
    // again.
    gallows.Get<Renderer>()->visibilityChanged.Raise(true);
    EXPECT_TRUE(hangers.IsEnabled());
}

TEST_F(SceneryTest, TheProcessionSpreadsItsTeamsEvenlyAndGoesRound) {
    SlaveArray& procession = NewProcession({{0, 0}, {16, 12}, {32, 24}, {36, 27}}, 4);
    RunFrames(2);
    ASSERT_EQ(procession.points.size(), 20u);
    EXPECT_EQ(procession.Owner().Get<EdgeCollider>(), nullptr);
    // Four teams of five make 20 entries, and the leaders stand 10 apart at 5, 15, 25 and 35.
    for (int team = 0; team < 4; ++team) EXPECT_FLOAT_EQ(procession.points[5 * team], 5 + 10 * team);
    EXPECT_EQ(procession.transforms[5]->name, "Boss(Clone)");
    // Members of a team are 0.5 apart, so entry 4 stands at 5 + 4 * 0.5 = 7 along the path. The
    // first segment runs in direction (0.8, 0.6), which gives (5.6, 4.2) and an angle of 36.87
    // degrees.
    EXPECT_LT(glm::distance(procession.transforms[4]->LocalPosition(), Vec3(5.6f, 4.2f, -1)), 1e-3f);
    EXPECT_NEAR(procession.transforms[4]->LocalEuler().z, 36.87f, 0.01f);

    procession.speed = 10;
    RunFrames(60);
    // One second at speed 10 takes the last leader from 35 to 45, and he comes round to 5: the
    // loop is 40 long, although the path measures 45.
    EXPECT_NEAR(procession.points[15], 5, 0.01f);
}

TEST_F(SceneryTest, AProcessionWithoutAWayOrWithoutTeamsMovesNothing) {
    // The cases are no points, one point, a single segment, and a usable path with zero teams.
    // None of them may create a child.
    const std::vector<SlaveArray*> processions = {&NewProcession({}, 2), &NewProcession({{1, 1}}, 2),
                                                  &NewProcession({{0, 0}, {5, 0}}, 2),
                                                  &NewProcession({{0, 0}, {5, 0}, {9, 0}}, 0)};
    RunFrames(3);
    for (const SlaveArray* procession : processions) EXPECT_TRUE(procession->Owner().Children().empty());
}

TEST_F(SceneryTest, MoonSpotsCreepToWhatTheirBeamsStrikeAndFadeThroughAPause) {
    NewObject("Post").Add<HitShape>(Capsule{{3, 0, 0}, {3, 2.2f, 0}, 0.5f});
    Object& moon = NewObject("Moon");
    // The moon stays inactive while the beam is configured, so the component does not start with
    // default values.
    moon.SetActive(false);
    NewSprite(&moon);
    auto& beam = moon.Add<MoonBeam>();
    beam.layerMask = LayerMask::All();
    beam.origin = {-1, 1};
    beam.interval = 1;
    beam.quantity = 3;
    moon.SetActive(true);
    // With game time stopped, both the creeping of the spots and the fade have to run on real time
    // to get anywhere.
    Time().timeScale = 0;

    bool faded = false;
    beam.SetAlpha(0.25f, [&] { faded = true; });
    RunSeconds(0.7f);
    EXPECT_FALSE(faded);
    RunSeconds(8);
    EXPECT_TRUE(faded);
    EXPECT_EQ(beam.lights.at(2)->Get<SpriteRenderer>()->color.a, 0.25f);
    // The post's axis is at x = 3 and its radius is 0.5, so its side lies at 3.5, where the second
    // spot comes to rest.
    EXPECT_LT(glm::distance(beam.lights[1]->Position(), Vec3(3.5f, 2, 0)), 0.01f);
    EXPECT_EQ(beam.lights[2]->Position(), Vec3(-1, 2, 0)) << "its beam passes over the post";
}

TEST_F(SceneryTest, AShadowGrowsWhileSomeoneIsInItsZone) {
    auto& zone = NewObject("Zone").Add<BoxCollider>();
    zone.isTrigger = true;
    Object& shadow = NewObject("Shadow");
    shadow.SetLocalScale(Vec3(0));
    shadow.Add<Shadow>(zone).Size = 2;
    Object& visitor = NewObject("Visitor");
    visitor.Add<Body>().gravityScale = 0;
    visitor.Add<CircleCollider>();

    // The visitor starts inside the zone. The shadow is about half grown after 0.1 seconds and
    // stops at exactly its Size after 0.25; leaving shrinks it to exactly zero in the same time.
    RunSeconds(0.1f);
    EXPECT_NEAR(shadow.LocalScale().x, 1, 0.2f);
    RunSeconds(0.15f);
    EXPECT_EQ(shadow.LocalScale(), Vec3(2));
    visitor.SetPosition({5, 0, 0});
    RunSeconds(0.25f);
    EXPECT_EQ(shadow.LocalScale(), Vec3(0));
}

/// A fighter who does nothing but note the terrain that he is told of.
struct Scarecrow : CombatModule, ITerrainCollider {
    // Replaces the base class's set-up with nothing, so the fighter needs none of the parts a real
    // one would.
    void Awake() override {}
    HitType ReceiveAttack(const HitData_Enemy&) override { return HitType::空; }
    void Enter(Collider& terrain, Trigger_Direction) override { log += "+" + terrain.Owner().tag; }
    void Exit(Collider& terrain, Trigger_Direction) override { log += "-" + terrain.Owner().tag; }

    std::string log;
};

TEST_F(SceneryTest, AGroundShadowFadesAsItsFighterRisesAndHandsHimItsSensors) {
    // Three grounds lie in the same place with their tops at height 0. They differ by tag alone,
    // so the log proves that the sensor passes on those named in its Tags.
    for (const char* tag : {"Floor", "Roof", ""}) {
        Object& ground = NewObject("Ground");
        ground.tag = tag;
        ground.SetPosition({0, -5, 0});
        ground.Add<BoxCollider>().size = {20, 10};
    }
    Object& fighter = NewObject("Fighter");
    NewObject("Hips", fighter).SetLocalPosition({0, 1, 0});
    auto& scarecrow = fighter.Add<Scarecrow>();
    scarecrow.SetEnabled(false);
    auto& follower = NewObject("Ground Shadow").Add<FollowObjet>();
    follower.Owner().Add<Body>().gravityScale = 0;
    follower.shadows = RefTo(NewSprite(&follower.Owner()));
    follower.layerMask = LayerMask::All();
    Object& sensor = NewObject("Sensor", follower.Owner());
    sensor.Add<CircleCollider>().isTrigger = true;
    sensor.Add<TerrainDetection>().Tags = "Floor,Wall";
    // Comes after the shadow, the mask and the sensor are in place, since this call ties them to
    // the fighter.
    follower.initialization(scarecrow);

    for (const auto [height, opacity] : {std::pair{0.0f, 1.0f}, {0.25f, 0.6f}, {0.6f, 0.0f}}) {
        fighter.SetPosition({3, height, 0});
        RunFrames(3);
        EXPECT_NEAR(follower.sprite_Shadows->color.a, opacity, 0.01f);
        // While it can be seen, the shadow stays on the ground below the fighter and does not rise
        // with him.
        if (opacity > 0) EXPECT_LT(glm::distance(follower.shadows->Position(), Vec3(3, 0, 0)), 0.01f);
    }
    EXPECT_EQ(scarecrow.log, "+Floor-Floor");

    // The follower outlives its fighter here and has to get through two more frames without him.
    Destroy(fighter);
    RunFrames(2);
}

}  // namespace
}  // namespace thornveil
