/*
 * Checks the camp's scenery by building it as a scene of its own, without a fight. Two tests place
 * a camera like the stage's and measure the picture or the projected positions; the third pushes a
 * cage and follows its motion frame by frame.
 */
#include "content/camp/camp.hpp"

#include "engine/app/offscreen_surface.hpp"
#include "engine/physics/body.hpp"
#include "engine/render/camera.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

class CampTest : public EngineTest {
protected:
    CampTest() {
        engine.AddScene(0, [] { BuildCamp(); });
        engine.LoadScene(0);
        RunFrames(2);
    }
};

TEST_F(CampTest, CoversAWideScreenAndIsPaleBehindTheFightersFromEndToEnd) {
    constexpr int kWidth = 420, kHeight = 180;
    OffscreenSurface surface(kWidth, kHeight);
    auto& camera = NewObject("Camera").Add<Camera>();
    camera.Owner().SetEuler({0.5f, 0, 0});  // as the stage's camera looks down on the fighters
    for (const float x : {-19.0f, -13.0f, -4.0f, 0.0f, 7.5f, 13.0f, 19.0f}) {
        SCOPED_TRACE(x);
        camera.Owner().SetPosition({x, 0.8f, -47});
        // Pure red has no blue in it, so a pixel with some blue must be covered by scenery. The
        // two outer columns are where a gap would show first.
        camera.backgroundColor = {1, 0, 0};
        const Picture bare = surface.Capture();
        for (const int column : {0, kWidth - 1}) {
            for (const int row : {0, kHeight / 3, kHeight - 1}) EXPECT_GT(bare.At(column, row).b, 0);
        }

        // The real background colour goes back in before brightness is measured, or the red would
        // count against it.
        camera.backgroundColor = kCampMist;
        const Picture picture = surface.Capture();
        const Vec3 waist = camera.WorldToScreen({x, 1, 0});
        // Screen heights grow upwards while picture rows are counted from the top, hence the
        // subtraction: a waist at height 60 is in row 120.
        EXPECT_GT(picture.At(static_cast<int>(waist.x), kHeight - static_cast<int>(waist.y)).g, 0.42f);
        EXPECT_LE(surface.DrawCalls(), 32);
    }
}

TEST_F(CampTest, EveryCageHangsWholeUnderTheTopOfTheScreenWhereverTheLevelMovesIt) {
    constexpr int kHeight = 180;
    constexpr float kMargin = 0.03f * kHeight;
    OffscreenSurface surface(320, kHeight);
    auto& camera = NewObject("Camera").Add<Camera>();
    camera.Owner().SetEuler({0.5f, 0, 0});
    for (const Object* hook : FindObject("Cages")->Children()) {
        // The cage's ring is at its hook; the level raises it by up to 1.5 and takes it up to 19 farther away.
        const Vec3 ring = hook->Position();
        camera.Owner().SetPosition({ring.x, 0.8f, -47});
        // Tries the nearest and the farthest place at full height. The ring has to stay below 180
        // - 5.4 = 174.6 pixels in both.
        for (const float depth : {0.0f, 19.0f}) {
            EXPECT_LT(camera.WorldToScreen(ring + Vec3(0, 1.5f, depth)).y, kHeight - kMargin) << ring.x << " " << depth;
        }
    }
}

TEST_F(CampTest, APushedCageSwingsOnItsChain) {
    Object& cage = FindObject("Cages")->Child(0).Child(0);
    const Vec3 rest = cage.Position();
    cage.Get<Body>()->AddImpulse({2.1f, 0});
    float left = 0, right = 0;
    // The extremes are gathered over the whole run, because the cage may be anywhere in its swing
    // at the last frame.
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames(1);
        left = std::min(left, cage.Position().x - rest.x);
        right = std::max(right, cage.Position().x - rest.x);
        // The chain keeps the cage nearly level through a small swing; a larger change of height
        // would mean that it fell or stretched.
        ASSERT_NEAR(cage.Position().y, rest.y, 0.05f);
    }
    EXPECT_GT(right, 0.25f);
    // Passing the rest position to the left as well proves a swing, as the push itself was only to
    // the right.
    EXPECT_LT(left, -0.25f);
}

}  // namespace
}  // namespace thornveil
