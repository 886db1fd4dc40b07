/*
 * Checks how a companion moves around its fighter and how trigger zones report the props that pass
 * through them. The companion tests start a movement, run for a time worked out from speed and
 * distance, and compare position and number of arrivals. The zone tests move props by hand into a
 * zone and back, then read the ordered log that a script on the zone's parent has kept.
 */
#include <gmock/gmock.h>

#include "engine/physics/collider_shapes.hpp"
#include "game/scenery/elfin.hpp"
#include "game/scenery/zones.hpp"
#include "support/sparring.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;

class Companion : public SparringTest {
protected:
    // Both curves are flat, so the hover offset is constant at 1 across and 2 up, and a test can
    // name the exact resting point. They still last two seconds, because a curve without length
    // stops the hover.
    Companion() {
        elfin.Owner().SetPosition(kStart);
        elfin.speed = 2;
        elfin.RelativeSpeed = 2;
        elfin.X = {{0, 1}, {2, 1}};
        elfin.Y = {{0, 2}, {2, 2}};
    }

    float DistanceTo(Vec3 point) const { return glm::distance(elfin.Owner().Position(), point); }

    const Vec3 kStart{4, 5, 0};
    Elfin& elfin = NewObject("Elfin").Add<Elfin>();
    int arrivals = 0;
    const Elfin::Action arrive = [this] { ++arrivals; };
};

TEST_F(Companion, ACircleInterruptsAHoverWhichThenGoesOn) {
    Dummy& fighter = NewDummy(0);
    elfin.Initialize(&fighter);
    elfin.MoveFreely();
    RunSeconds(3);
    const Vec3 perch = fighter.position() + Vec3(1, 2, 0);
    EXPECT_LT(DistanceTo(perch), 0.01f);

    // The hover is not started again after this call. The callback has to come once, at the end of
    // the circle, and the companion must then return to its perch by itself.
    elfin.TurnAround(nullptr, {0, 1, 0}, 2, 1, 1, false, arrive);
    RunSeconds(1.25f);
    EXPECT_LT(DistanceTo(perch + Vec3(0, 1, 1)), 0.4f) << "a quarter turn on, through the depth";
    EXPECT_EQ(arrivals, 0);
    RunSeconds(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(DistanceTo(perch), 0.01f);
}

TEST_F(Companion, GlidesRisesAndComesDownToItsFighter) {
    // From (4, 5) to (0, 2) is a distance of 5, which takes one second at speed 5. It has
    // therefore not arrived after 0.9 seconds but has after 1.1.
    elfin.MovingPosition({0, 2, 0}, 5, arrive);
    RunSeconds(0.9f);
    EXPECT_EQ(arrivals, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(arrivals, 1);

    // Despite its name this moves upwards here: from height 2 by 3 to height 5.
    elfin.FloatDown(3, 3);
    RunSeconds(2);
    EXPECT_LT(DistanceTo({0, 5, 0}), 0.001f);

    elfin.Initialize(&NewDummy(0));
    // The point is taken relative to the fighter, but the companion ends at height 0.5, not 4. The
    // count of 2 includes the arrival of the glide above.
    elfin.StartRoutine(elfin.Relative({2, 4, 1}, arrive));
    ASSERT_TRUE(RunUntil([&] { return arrivals == 2; }));
    EXPECT_LT(DistanceTo({2, 0.5f, 1}), 0.1f);
}

TEST_F(Companion, AGlideKeepsToItsOwnTrackWhateverElseMovesTheCompanion) {
    elfin.MovingPosition({0, 2, 0}, 5, arrive);
    RunSeconds(0.5f);
    elfin.Owner().SetPosition({40, 40, 0});
    RunFrames(1);
    // After 0.5 seconds and one frame it has covered 0.5167 of the way: 4 - 4 * 0.5167 = 1.933 and
    // 5 - 3 * 0.5167 = 3.45. The position comes from elapsed time and not from where the companion
    // was last put.
    EXPECT_LT(DistanceTo({1.933f, 3.45f, 0}), 0.01f) << "back on its line, a frame further along";
    RunSeconds(0.6f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(elfin.Owner().Position(), Vec3(0, 2, 0));
}

TEST_F(Companion, AMissingTargetOrAPeriodOfZeroMovesNothing) {
    const auto staysPut = [&] {
        RunSeconds(0.5f);
        return elfin.Owner().Position() == kStart;
    };
    elfin.MoveFreely();
    EXPECT_TRUE(staysPut());
    elfin.FollowTarget(nullptr);
    EXPECT_TRUE(staysPut());
    elfin.StartRoutine(elfin.Relative(kStart, {}));
    EXPECT_TRUE(staysPut());

    elfin.Initialize(&NewDummy(0));
    // A single key gives the curve no length, so the hover has no period to run through.
    elfin.Y = {{0, 2}};
    elfin.MoveFreely();
    EXPECT_TRUE(staysPut());
    // A turn with a period of zero counts as finished at once: the callback is made inside the
    // call, before a frame has run.
    elfin.TurnAround(nullptr, {}, 3, 1, 0, true, arrive);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(staysPut());
}

class Zones : public SparringTest {
protected:
    struct Script : Component, ICseneEvent {
        void Enter(SceneObject* target, Object*, const std::string& tag) override {
            reports.push_back("+" + target->Owner().name + tag);
        }
        void Exit(SceneObject* target, Object*, const std::string& tag) override {
            reports.push_back("-" + target->Owner().name + tag);
        }
        std::vector<std::string> reports;
    };

    Zones() { zone.Add<CircleCollider>().isTrigger = true; }

    static SceneObject& NewProp(std::string name, float x) {
        Object& object = NewObject(std::move(name));
        object.SetPosition({x, 3, 0});
        object.Add<Body>().gravityScale = 0;
        object.Add<CircleCollider>().radius = 0.2f;
        return object.Add<SceneObject>();
    }
    void PassThrough(const SceneObject& prop) {
        // Home is copied before the first move; read later, it would be the zone's own position.
        // The five frames at each place give the physics time to report the entry and the exit.
        const Vec3 home = prop.Owner().Position();
        for (const Vec3 place : {zone.Position(), home}) {
            prop.Owner().SetPosition(place);
            RunFrames(5);
        }
    }

    // Must stay above the zone, which is created as a child of this object and so needs it to
    // exist first.
    Script& script = NewObject("Level").Add<Script>();
    Object& zone = NewObject("Zone", script.Owner());
};

TEST_F(Zones, OnlyPropsOfAKindThatAreNotCarriedAreReported) {
    zone.SetPosition({0, 3, 0});
    zone.Add<ScenePropsDetection>();
    SceneObject &rock = NewProp("Rock", 4), &log = NewProp("Log", 6), &crate = NewProp("Crate", 8);
    log.lift(true);
    for (const SceneObject* prop : {&rock, &log, &crate}) PassThrough(*prop);
    EXPECT_THAT(script.reports, ElementsAre("+Rock", "-Rock"));

    // Passing false also ends the carried state that lift began, so the log's next pass is
    // reported.
    log.LgnoreCollisions(*crate._collider, false);
    PassThrough(log);
    EXPECT_THAT(script.reports, ElementsAre("+Rock", "-Rock", "+Log", "-Log"));
}

TEST_F(Zones, AColliderEventReportsItsOneTargetWithItsTag) {
    zone.SetPosition({0, 3, 0});
    SceneObject &rock = NewProp("Rock", 4), &log = NewProp("Log", 6);
    auto& event = zone.Add<ColliderEvent>();
    event._target = log._collider;
    event._tag = "@gate";
    RunFrames(1);
    for (const SceneObject* prop : {&rock, &log}) PassThrough(*prop);
    EXPECT_THAT(script.reports, ElementsAre("+Log@gate", "-Log@gate"));
}

TEST_F(Zones, ADroppedPropPassesThroughItsCarrierUntilTheyAreApart) {
    // The circles have radius 0.2 and lie 0.1 apart, so they overlap and the pair stays ignored
    // for as long as that lasts. At a distance of 1 they are clear of each other and can meet
    // again.
    SceneObject &rock = NewProp("Rock", 4), &carrier = NewProp("Carrier", 4.1f);
    rock.lift(true);
    rock.LgnoreCollisions(*carrier._collider, true);
    RunFrames(10);
    EXPECT_FALSE(rock._collider->CanMeet(*carrier._collider));
    carrier.Owner().SetPosition({5, 3, 0});
    RunFrames(3);
    EXPECT_TRUE(rock._collider->CanMeet(*carrier._collider));
}

}  // namespace
}  // namespace thornveil
