/*
 * Runs the engine's 2D bodies and 3D hit shapes in small worlds whose outcomes can be worked out
 * on paper. BodyTest stands a capsule fighter on a floor with a thin wall far to its right, gives
 * it a velocity or an impulse, lets simulated time pass and compares positions, reported contacts
 * and queries. HitShapeTest places two shapes on the fighter layer and casts rays and spheres at
 * them. Many expected positions rest on linear drag: a body that slides freely covers its speed
 * divided by its drag, so 16 units a second against a drag of 8 ends 2 units further on.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/physics_3d.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;

constexpr int kGroundLayer = 6;
constexpr int kFighterLayer = 7;
constexpr LayerMask kGround = LayerMask::Of(kGroundLayer);
constexpr float kWallX = 150;

// The position is set before the caller adds a collider or a body, so those components start out
// where the object is meant to stand.
Object& Place(std::string name, Vec3 position, int layer) {
    Object& object = NewObject(std::move(name));
    object.SetPosition(position);
    object.layer = layer;
    return object;
}

BoxCollider& AddBlock(std::string name, Vec2 centre, Vec2 size) {
    auto& block = Place(std::move(name), {centre, 0}, kGroundLayer).Add<BoxCollider>();
    block.size = size;
    return block;
}

// The origin of the object is at the fighter's feet, so a fighter standing on the floor has y = 0.
// The depth of 3 lets a test see that 2D physics leaves z alone.
struct Fighter {
    explicit Fighter(float x) : object(Place("Fighter", {x, 0, 3}, kFighterLayer)) {
        body.mass = 8;
        body.drag = 8;
        body.gravityScale = 5;
        Resize(1.8f);
    }
    // The offset is half the height, which keeps the bottom of the capsule at the origin whatever
    // the size. A new height therefore never pushes the feet into the floor or lifts them off it.
    void Resize(float height) {
        capsule.size = {0.4f, height};
        capsule.offset = {0, height / 2};
    }

    // Must stay declared before the capsule and the body, because their initialisers add
    // components to this object and members are initialised in order of declaration.
    Object& object;
    CapsuleCollider& capsule = object.Add<CapsuleCollider>();
    Body& body = object.Add<Body>();
};

class BodyTest : public EngineTest {
protected:
    // Two units thick and centred at y = -1, so its top is at y = 0. It reaches from x = -200 to
    // 200, well past the wall.
    BoxCollider& floor = AddBlock("Floor", {0, -1}, {400, 2});
    // The centre is half the thickness to the right of kWallX, so the face that the fighter meets
    // is at exactly x = 150.
    BoxCollider& wall = AddBlock("Wall", {kWallX + 0.05f, 10}, {0.1f, 20});
    Fighter hero{0};
};

TEST_F(BodyTest, ALaunchSlidesSpeedOverDragAtEveryStepLength) {
    for (const float step : {0.001f, 0.005f, 0.015f}) {
        for (const float distance : {0.4f, 6.0f, 100.0f}) {
            Time().fixedDeltaTime = step;
            hero.body.SetPosition({0, 0});
            // The launch speed is the wanted distance times the drag: 6 units need 48 units a
            // second. After 2 seconds only e^-16 of the way is left, far below the tolerance, and
            // the result must not depend on the length of the step.
            hero.body.SetVelocity({distance * hero.body.drag, 0});
            RunSeconds(2);
            EXPECT_NEAR(hero.object.Position().x, distance, 0.01f) << "step " << step;
            EXPECT_NEAR(hero.object.Position().y, 0, 0.006f);
        }
    }
    EXPECT_EQ(hero.object.Position().z, 3);
}

TEST_F(BodyTest, TheLongestPushStopsAtAThinWall) {
    for (const float step : {0.001f, 0.005f, 0.015f}) {
        for (const float gap : {0.2f, 0.7f, 30.0f}) {
            Time().fixedDeltaTime = step;
            hero.body.SetPosition({kWallX - gap, 0});
            // With a drag of 8 this push would carry 100 units, beyond every gap tried. At a step
            // of 0.015 the body covers about 12 units at once while the wall is 0.1 thick, so it
            // would jump through if only its end positions were tested. It must rest half its
            // width, 0.2, before the face.
            hero.body.SetVelocity({800, 0});
            RunSeconds(0.5f);
            EXPECT_NEAR(hero.body.Position().x, kWallX - 0.2f, 0.02f) << "step " << step << ", gap " << gap;
        }
    }
}

TEST_F(BodyTest, AnImpulseJumpsAndTheGroundProbeFollows) {
    RunSeconds(1);
    // Divided by the mass of 8 this gives a velocity of 10 to the right and 25 upwards.
    hero.body.AddImpulse({80, 200});
    float top = 0;
    int framesOffGround = 0;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        top = std::max(top, hero.body.Position().y);
        // The probe's lowest point is 0.35 below the feet, so the ground counts as lost only once
        // the feet are higher than that. This is why the time off the ground is shorter than the
        // whole jump.
        framesOffGround += Physics2D::OverlapCircle(hero.body.Position() - Vec2(0, 0.2f), 0.15f, kGround) ? 0 : 1;
    }
    EXPECT_NEAR(top, 1.9f, 0.1f);
    EXPECT_NEAR(framesOffGround * kFrame, 0.55f, 0.05f);
    EXPECT_NEAR(hero.body.Position().y, 0, 0.006f);
}

TEST_F(BodyTest, ACapsuleThatIsResizedEveryFrameStandsStillAndKeepsItsContact) {
    int began = 0;
    Subscription watching = hero.capsule.collisionBegan.Subscribe([&](const Collision& collision) {
        ++began;
        EXPECT_EQ(collision.other.Get(), &floor);
        EXPECT_NEAR(collision.normal.y, 1, 1e-3f);
    });
    for (int frame = 0; frame < 120; ++frame) {
        // At 0.4 the capsule is as high as it is wide, a plain circle. The jumps between the two
        // sizes must neither shift the body nor end the contact, since a new contact would raise
        // the count of beginnings above one.
        hero.Resize(frame % 3 == 0 ? 0.4f : 1.9f);
        RunFrames(1);
        ASSERT_LT(glm::length(hero.body.Position()), 0.006f);
    }
    EXPECT_EQ(began, 1);
    // Ended before the beam is added, as the handler expects every contact to be with the floor.
    watching.Cancel();

    // The new size counts: a low beam stops him only while he is tall.
    AddBlock("Beam", {2.5f, 1.5f}, {1, 1});
    // The beam spans x from 2 to 3 and y from 1 to 2. The tall fighter is stopped at 2 - 0.2 =
    // 1.8. At a height of 0.8 he passes below it and slides the full 32 / 8 = 4 units, from 1.8 to
    // 5.8. The order matters, because the second run starts where the first ended.
    for (const auto& [height, reach] : {std::pair(1.9f, 1.8f), std::pair(0.8f, 5.8f)}) {
        hero.Resize(height);
        hero.body.SetVelocity({32, 0});
        RunSeconds(1);
        EXPECT_NEAR(hero.body.Position().x, reach, 0.05f);
    }
}

TEST_F(BodyTest, LayersAndIgnoredPairsDecideWhoIsPushed) {
    Physics2D::IgnoreLayerCollision(kFighterLayer, 8);
    Fighter enemy(0.1f);
    // Puts both fighters back, then sends the enemy from x = -1 with a speed that would carry it 2
    // units, to x = 1. The hero at 0 is in its way, so he is pushed unless the two ignore each
    // other. Resetting his velocity keeps one charge from leaking into the next.
    const auto chargeMovesTheHero = [&] {
        hero.body.SetPosition({0, 0});
        hero.body.SetVelocity({});
        enemy.body.SetPosition({-1, 0});
        enemy.body.SetVelocity({16, 0});
        RunSeconds(1);
        return hero.body.Position().x > 0.1f;
    };

    enemy.object.layer = 8;
    EXPECT_FALSE(chargeMovesTheHero());
    enemy.object.layer = kGroundLayer;
    EXPECT_TRUE(chargeMovesTheHero());
    hero.capsule.IgnoreCollision(enemy.capsule);
    EXPECT_FALSE(chargeMovesTheHero());
    // The pair is released from the other collider than the one that ignored it, so the setting
    // has to belong to the pair and not to one side.
    enemy.capsule.IgnoreCollision(hero.capsule, false);
    EXPECT_TRUE(chargeMovesTheHero());

    // A change of layer also ends a contact that is under way.
    enemy.body.SetVelocity({16, 0});
    // The last charge left the enemy behind the hero; this frame presses it against him before the
    // layer changes. Only if that contact ends at once can the enemy slide its 2 units and come
    // out ahead.
    RunFrames(1);
    enemy.object.layer = 8;
    enemy.body.SetVelocity({16, 0});
    RunSeconds(1);
    EXPECT_GT(enemy.body.Position().x, hero.body.Position().x);
}

TEST_F(BodyTest, ABodyOutOfTheWorldIsMovedByHandAndThenCarriesOn) {
    hero.body.SetVelocity({16, 0});
    hero.body.simulated = false;
    hero.object.SetPosition({5, 1, 0});
    RunSeconds(0.5f);
    // Compared exactly: a body that is not simulated must neither fall nor slide, and the query
    // below must not find its collider either.
    EXPECT_EQ(hero.body.Position(), Vec2(5, 1));
    EXPECT_FALSE(Physics2D::OverlapCircle({5, 2}, 1, LayerMask::Of(kFighterLayer)));
    hero.body.simulated = true;
    RunSeconds(1.5f);
    // The velocity of 16 set before the pause was kept, so the body slides 2 units on from x = 5
    // while it falls to the floor.
    EXPECT_NEAR(glm::distance(hero.body.Position(), Vec2(7, 0)), 0, 0.01f);

    // As a pooled afterimage is put away and used again.
    hero.body.SetType(BodyType::Static);
    hero.object.SetActive(false);
    hero.object.SetPosition({0, 2, 0});
    hero.object.SetActive(true);
    hero.body.SetVelocity({8, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(hero.body.Position(), Vec2(0, 2));
    hero.body.SetType(BodyType::Dynamic);
    RunSeconds(1.5f);
    // The body falls straight down to x = 0, so the velocity given while it was static must not
    // come into force when it turns dynamic.
    EXPECT_NEAR(glm::length(hero.body.Position()), 0, 0.01f);

    // As the dead lose their bodies.
    Destroy(hero.body);
    RunSeconds(0.2f);
    EXPECT_NEAR(hero.object.Position().y, 0, 0.01f);
}

TEST_F(BodyTest, TriggersReportOncePerVisitAndHandlersMayChangeTheWorld) {
    BoxCollider& zone = AddBlock("Zone", {3, 0.5f}, {1, 2});
    zone.isTrigger = true;
    // The foot has no body of its own and is carried by the hero's. It sits at the soles and so
    // touches the floor from the start.
    auto& foot = NewObject("Foot", hero.object).Add<CircleCollider>();
    foot.radius = 0.1f;
    foot.isTrigger = true;
    foot.IgnoreCollision(zone);

    std::vector<std::string> heard;
    zone.triggerEntered.Subscribe(zone, [&](Collider& other) { heard.push_back("in " + other.Owner().name); });
    zone.triggerExited.Subscribe(zone, [&](Collider& other) { heard.push_back("out " + other.Owner().name); });
    foot.triggerEntered.Subscribe(foot, [&](Collider& other) { heard.push_back("on " + other.Owner().name); });
    hero.body.SetVelocity({48, 0});
    RunSeconds(1);
    EXPECT_NEAR(hero.body.Position().x, 6, 0.01f);
    // The slide covers 48 / 8 = 6 units, right through the zone between 2.5 and 3.5. The ignored
    // pair of foot and zone reports on neither side, and the foot does not report the capsule it
    // travels with.
    EXPECT_THAT(heard, ElementsAre("on Floor", "in Fighter", "out Fighter"));

    heard.clear();
    // Runs after the handler that writes the list and switches the visitor off in the middle of
    // the event. The visit must still be closed with one exit report.
    zone.triggerEntered.Subscribe(zone, [](Collider& other) { other.Owner().SetActive(false); });
    hero.body.SetVelocity({-48, 0});
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("in Fighter", "out Fighter"));
}

TEST_F(BodyTest, AHingedBodySwingsAboutAPinThatMovesWithItsParent) {
    Object& hook = NewObject("Hook");
    auto& cage = NewObject("Cage", hook).Add<Body>();
    cage.hinge = Vec2(0, 2);
    RunFrames(2);
    // The pin lies 2 above the cage, in the space of the hook, so moving the hook takes it to (4,
    // 8, 10). The two frames before let the hinge take hold at its old place first.
    hook.SetPosition({4, 6, 10});
    cage.AddImpulse({2, 0});

    float left = 4, right = 4;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        ASSERT_LT(glm::distance(cage.Owner().ToWorld({0, 2, 0}), Vec3(4, 8, 10)), 0.01f);
        left = std::min(left, cage.Position().x);
        right = std::max(right, cage.Position().x);
    }
    EXPECT_LT(left, 3.5f);
    EXPECT_GT(right, 4.5f);
}

TEST_F(BodyTest, AHingedBodySwingsAlikeWithAndWithoutACollider) {
    // Without a collider the engine swings it by itself; with one, high above everything, Box2D does.
    std::array<Body*, 2> cages{};
    for (std::size_t i = 0; i < cages.size(); ++i) {
        Object& cage = Place("Cage", {40 + 20 * static_cast<float>(i), 50, 0}, kFighterLayer);
        if (i == 1) cage.Add<CircleCollider>().radius = 0.1f;
        cages[i] = &cage.Add<Body>();
        cages[i]->mass = 5;
        cages[i]->drag = 0.5f;
        cages[i]->angularDrag = 0.3f;
        // A centre of mass off the line below the pin makes the cages start out of balance, so
        // gravity, both drags and the impulse all shape the swing being compared.
        cages[i]->centreOfMass = {0.2f, -0.5f};
        cages[i]->hinge = Vec2(0, 3);
    }
    RunFrames(2);
    for (Body* cage : cages) cage->AddImpulse({6, 0});

    float farthest = 0;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        const Vec2 alone = cages[0]->Position() - Vec2(40, 50);
        const Vec2 inBox2D = cages[1]->Position() - Vec2(60, 50);
        ASSERT_LT(glm::distance(alone, inBox2D), 0.01f) << frame;
        farthest = std::max(farthest, std::abs(alone.x));
    }
    // Guards against two cages that agree merely because neither of them moves.
    EXPECT_GT(farthest, 0.5f);
}

TEST_F(BodyTest, QueriesSeeTheCollidersAsTheyStandNow) {
    // The direction has a length of 5, yet the distance found is 3: the reach is measured in world
    // units and not in multiples of the direction.
    const auto down = Physics2D::Raycast({1, 3}, {0, -5}, 4, kGround);
    ASSERT_TRUE(down);
    EXPECT_NEAR(glm::distance(down->point, Vec2(1, 0)), 0, 1e-3f);
    EXPECT_NEAR(down->distance, 3, 1e-3f);
    EXPECT_NEAR(down->normal.y, 1, 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({1, 3}, {0, -1}, 2.9f, kGround));
    EXPECT_FALSE(Physics2D::Raycast({1, 3}, {0, -1}, 4, LayerMask::Of(kFighterLayer)));
    // Turned by 90 degrees the box is 1 high, so its lower side is 0.5 below the centre and meets
    // the floor after 2.5 units. Unturned it would travel 2.9.
    EXPECT_NEAR(Physics2D::BoxCast({1, 3}, {1, 0.2f}, 90, {0, -1}, 4, kGround).value().distance, 2.5f, 1e-3f);

    // Over the capsule's shoulder, met through its rounding, once the ray is long enough.
    const LayerMask fighters = LayerMask::Of(kFighterLayer);
    // The upper arc has its centre at y = 1.6 and a radius of 0.2. At 0.1 above that centre it is
    // sqrt(0.04 - 0.01) = 0.173 wide to each side, so the ray meets it after 2.827 units, which a
    // reach of 2.8 misses.
    EXPECT_NEAR(Physics2D::Raycast({-3, 1.7f}, {1, 0}, 3, fighters).value().distance, 3 - std::sqrt(0.03f), 1e-3f);
    EXPECT_FALSE(Physics2D::Raycast({-3, 1.7f}, {1, 0}, 2.8f, fighters));

    auto& slope = Place("Slope", {0, 0, 0}, kGroundLayer).Add<EdgeCollider>();
    slope.points = {{-5, 0}, {0, 0}, {2, 2}};
    const auto onSlope = Physics2D::Raycast({1, 3}, {0, -1}, 4, kGround);
    EXPECT_EQ(onSlope.value().collider.Get(), &slope);
    EXPECT_NEAR(onSlope->point.y, 1, 1e-3f);
    EXPECT_NEAR(onSlope->normal.x, -std::sqrt(0.5f), 1e-2f);

    hero.body.SetPosition({kWallX - 1, 0});
    // No step has run since the body was moved, so the distance 1 - 0.2 shows that queries take up
    // a new position by themselves.
    EXPECT_NEAR(Physics2D::Distance(hero.capsule, wall), 0.8f, 1e-3f);
}

class HitShapeTest : public EngineTest {
protected:
    static constexpr LayerMask kTargets = LayerMask::Of(kFighterLayer);
    HitShape& far = Place("Far", {6, 0, 0}, kFighterLayer).Add<HitShape>(Capsule::Sphere({0, 1, 0}, 0.5f));
    // Stands from y = 0 to 2 at x = 3 with a radius of 0.3, so its side facing the origin is at x
    // = 2.7.
    HitShape& near = Place("Near", {3, 0, 0}, kFighterLayer).Add<HitShape>(Capsule::Upright({0, 1, 0}, 0.3f, 2));
};

TEST_F(HitShapeTest, ASphereCastMeetsTheSideOrTheEndsOfACapsule) {
    const struct {
        Ray ray;
        // The point lies on the surface of the shape and not at the centre of the moving sphere.
        // In the grazing case the centre stops at y = 1.7 + sqrt(0.4² - 0.35²) = 1.89365, and the
        // point is three quarters of the way there from the arc's centre: y = 1.84524, z = 0.2625.
        std::optional<Vec3> point;
    } cases[] = {
        {{{0, 1.5f, 0}, {2, 0, 0}}, Vec3(2.7f, 1.5f, 0)},
        {{{3, 5, 0}, {0, -1, 0}}, Vec3(3, 2, 0)},
        {{{3, 0.5f, -2}, {0, 0, 1e-6f}}, Vec3(3, 0.5f, -0.3f)},
        {{{1.6f, 0, 0}, {1, 1, 0}}, Vec3(2.7f, 1, 0)},
        {{{3, 5, 0.35f}, {0, -1, 0}}, Vec3(3, 1.84524f, 0.2625f)},  // grazing the top, by the two radii
        {{{-1.3f, 1, 0}, {1, 0, 0}}, Vec3(2.7f, 1, 0)},             // at the end of its length
        {{{0, 2.11f, 0}, {1, 0, 0}}, std::nullopt},                 // over the top
        {{{0, 1, 0.41f}, {1, 0, 0}}, std::nullopt},                 // behind
        {{{2, 1, 0}, {-1, 0, 0}}, std::nullopt},                    // going away
        {{{-2, 1, 0}, {1, 0, 0}}, std::nullopt},                    // too short
        {{{2, 1, 0}, {0, 0, 0}}, std::nullopt},
    };
    for (const auto& [ray, point] : cases) {
        SCOPED_TRACE(fmt::format("from {} {} {}", ray.origin.x, ray.origin.y, ray.origin.z));
        const auto hit = Physics3D::SphereCast(ray, 0.1f, 4, kTargets);
        ASSERT_EQ(hit.has_value(), point.has_value());
        if (hit) EXPECT_NEAR(glm::distance(hit->point, *point), 0, 1e-4f);
    }
}

TEST_F(HitShapeTest, HitsComeNearestFirstAndAStartInsideHasNoPoint) {
    const auto hits = Physics3D::SphereCastAll({{3, 1, 0}, {1, 0, 0}}, 0.1f, 10, kTargets);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), &near);
    // A cast that begins inside a shape has no surface point to give, so callers get zero and must
    // not take it for a place.
    EXPECT_EQ(hits[0].point, Vec3(0));
    EXPECT_EQ(hits[1].object->name, "Far");
    // The centres are 3 apart, less the radius of 0.5 and the sphere's 0.1.
    EXPECT_NEAR(hits[1].distance, 2.4f, 1e-4f);
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4f);

    EXPECT_TRUE(Physics3D::SphereCast({{2.65f, 1, 0}, {}}, 0.1f, 0, kTargets));
    // Unlike the sphere cast above, a ray passes over the shape that it starts in and reports the
    // next one.
    EXPECT_EQ(Physics3D::Raycast({{3, 1, 0}, {1, 0, 0}}, 10, kTargets).value().collider.Get(), &far);
}

TEST_F(HitShapeTest, AShapeFollowsItsMirroredParentItsLayerAndItsSwitch) {
    Object& model = NewObject("Model");
    near.Owner().SetParent(&model);
    model.SetLocalScale({-2, 2, 2});
    // The mirrored and doubled parent puts the capsule's axis at x = -6 with a radius of 0.6. The
    // sphere is 1 away from it and 0.6 + 0.45 just reaches; with the unscaled radius it would not.
    const auto found = [](LayerMask layers) { return Physics3D::OverlapSphere({-5, 3, 0}, 0.45f, layers).size(); };
    EXPECT_EQ(found(kTargets), 1u);
    EXPECT_EQ(found(kGround), 0u);
    near.SetEnabled(false);
    EXPECT_EQ(found(kTargets), 0u);

    const auto ahead = [] { return Physics3D::Raycast({{0, 1, 0}, {1, 0, 0}}, 10, kTargets).has_value(); };
    EXPECT_TRUE(ahead());
    far.shape = Capsule::Sphere({0, 3, 0}, 0.5f);
    EXPECT_FALSE(ahead()) << "reshaped";
}

TEST_F(HitShapeTest, ASpanBendsWithItsEndsLiesOnItsPlaneAndIsMetOnce) {
    Object& body = Place("Body", {10, 0, 0}, kFighterLayer);
    Object& hip = NewObject("Hip", body);
    Object& knee = NewObject("Knee", hip);
    Object& foot = NewObject("Foot", knee);
    hip.SetLocalPosition({0, 1, 0.8f});  // toward the camera, as the near leg is
    knee.SetLocalPosition({0, -0.5f, 0});
    foot.SetLocalPosition({0, -0.5f, 0});
    // Both spans belong to one shape, so a cast that meets the two of them yields a single hit.
    // The legs are 0.8 off in depth, but the casts run at z = 0, the plane of the body.
    body.Add<HitShape>(std::vector<HitShape::Span>{{RefTo(hip), RefTo(knee), 0.1f}, {RefTo(knee), RefTo(foot), 0.1f}});

    const auto across = [](float y) {
        return Physics3D::SphereCastAll({{8, y, 0}, {1, 0, 0}}, 0.1f, 4, kTargets).size();
    };
    EXPECT_EQ(across(0.5f), 1u) << "the knee, where both parts meet, and on the plane z = 0";
    EXPECT_EQ(across(0.2f), 1u);
    // The turn takes the foot from below the knee to (10.5, 0.5). The lowest part of the shin is
    // then at 0.4, out of reach of a sphere of 0.1 at a height of 0.2.
    knee.SetLocalEuler({0, 0, 90});  // the shin swings forward
    EXPECT_EQ(across(0.2f), 0u);
    const auto down = [] { return Physics3D::SphereCastAll({{10.5f, 3, 0}, {0, -1, 0}}, 0.1f, 4, kTargets).size(); };
    EXPECT_EQ(down(), 1u);
    Destroy(foot);
    // A frame has to pass before the destroyed foot is looked for again; a span that has lost one
    // of its ends can no longer be met.
    RunFrames(1);
    EXPECT_EQ(down(), 0u) << "the shin went with the foot";
}

}  // namespace
}  // namespace thornveil
