/*
 * Runs two checks inside the live engine: a push must carry a body a set distance, and an attack
 * curve must follow the weapon bone. Each test sweeps its inputs in nested loops and compares with
 * a small tolerance. The first changes the time scale and the physics step together, and reuses
 * one body by putting it back at the origin before each push.
 */
#include "engine/animation/animator.hpp"
#include "engine/core/hash.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/scene/resources.hpp"
#include "game/combat/attack_curve_list.hpp"
#include "game/data/motion.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using MeasurementTest = EngineTest;

TEST_F(MeasurementTest, APushSlidesItsDistanceAtAnyTimeScale) {
    auto& floor = NewObject("Floor").Add<BoxCollider>();
    floor.size = {400, 2};
    floor.offset = {0, -1};
    Object& fighter = NewObject("Fighter");
    fighter.Add<CircleCollider>().offset = {0, 0.5f};
    Body& body = fighter.Add<Body>();
    body.drag = Resources::ReadJson("FighterBody")["drag"].As<float>();
    body.gravityScale = 5;

    for (const float timeScale : {0.1f, 1.0f, 3.0f}) {
        Time().timeScale = timeScale;
        // The step grows with the time scale but never drops below 0.001: the scales 0.1, 1 and 3
        // give 0.001, 0.005 and 0.015.
        Time().fixedDeltaTime = std::max(0.005f * timeScale, 0.001f);
        for (const float distance : {0.1f, 0.7f, 2.3f, 6.0f, 15.0f, 100.0f}) {
            body.SetPosition({0, 0});
            Extend_C::AddFixedDistanceForce(body, distance, false);
            RunSeconds(1.2f / timeScale);
            // The push goes toward negative x. The tolerance is half a percent, so 0.5 at a
            // distance of 100.
            EXPECT_NEAR(body.Position().x, -distance, distance * 0.005f) << "at time scale " << timeScale;
        }
    }
}

TEST_F(MeasurementTest, ATrajectoryIsWhereTheBladeGoesFacingEitherWay) {
    Animator& animator = BuildAnimatedModel(NewObject("Hero"), "fighters/hero/model", "fighters/hero/controller");
    const Model& model = *animator.Owner().Get<Rig>()->GetModel();
    const Vec3 tip{0, model.bones[*model.FindBone("Weapon")].bladeLength / 2, 0};
    const AttackCurve* curve = (*AttackCurveList::GetValue(animator.ControllerName()))[NameHash("Attack1")];
    ASSERT_NE(curve, nullptr);

    for (const float facing : {1.0f, -1.0f}) {
        animator.Owner().SetLocalEuler({0, 90 * facing, 0});
        animator.Owner().SetLocalScale({facing, 1, 1});
        for (int percent = 0; percent < 100; ++percent) {
            animator.Play("Attack1", Entry::Normalised(static_cast<float>(percent) / 100));
            // The curve is read at the time the animator reports, not at the percentage asked for,
            // so that both describe the same pose.
            const auto points = curve->FrameValue(curve->length * animator.Current().normalisedTime, {}, facing > 0);
            EXPECT_LT(glm::distance(points[0], animator.Bone("Weapon")->ToWorld(-tip)), 0.1f) << percent;
            EXPECT_LT(glm::distance(points[1], animator.Bone("Weapon")->ToWorld(tip)), 0.1f) << percent;
        }
    }
}

}  // namespace
}  // namespace thornveil
