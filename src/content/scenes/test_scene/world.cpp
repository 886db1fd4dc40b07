/*
 * Runs the exhibits of the world around the fights: props to carry, a flying companion, camera
 * moves, and previews of poses and signs. Each script strings together captions, calls and waits.
 * Objects are built under the exhibit's own object, while the camera rig and the sky belong to the
 * scene, so CameraMoves registers a way to put them back before it touches them.
 */
#include "content/camp/camp.hpp"
#include "content/effects/buff_effects.hpp"
#include "content/scenes/test_scene/development_tools.hpp"
#include "content/scenes/test_scene/exhibits.hpp"
#include "content/scenes/test_scene/prop_yard.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "game/hero/main.hpp"
#include "game/scenery/elfin.hpp"

namespace thornveil::exhibits {

namespace {

constexpr float kScrubSeconds = 4;
constexpr float kCameraMoveSeconds = 1.6f;

// RestHero left him without controls and the camera on a fixed point; this undoes both.
void LetHeroWalk() {
    Main_Input::control(true);
    Main_Camera::_main()->UpdateTarget(Main::GetTransform());
}

Elfin& BuildCompanion(Exhibit& exhibit) {
    Object& object = NewObject("Elfin", exhibit.Owner());
    object.SetPosition({4, 5, 0});
    object.Add<ParticleSystem>("Effects/Companion");
    auto& elfin = object.Add<Elfin>();
    elfin.speed = 1.5f;
    elfin.RelativeSpeed = 1.8f;
    elfin.X = {{0, -1.2f}, {2, 1.2f}, {4, -1.2f}};
    elfin.Y = {{0, 2}, {1, 2.7f}, {2, 2}, {3, 2.5f}, {4, 2}};
    // Starts and ends at 0, so the offset that it describes has died away by 1.6.
    elfin.curve_Relative = {{0, 0}, {0.4f, 0.6f}, {1.2f, -0.6f}, {1.6f, 0}};
    // Comes last, once the speeds and the curves are set.
    elfin.Initialize(&Main::GetCombat());
    return elfin;
}

/// A fighter's model with no fighter in it, which stays in whatever pose it is given.
Animator& BuildMannequin(Exhibit& exhibit, const std::string& folder, float x) {
    const std::string path = "fighters/" + folder;
    Animator& animator = BuildAnimatedModel(exhibit.Owner(), path + "/model", path + "/controller");
    // The animator is there for its model and clips. Left enabled, it could overwrite the pose
    // that a preview sets.
    animator.SetEnabled(false);
    animator.Owner().SetLocalPose({x, 0, 0}, FromEuler({0, 90, 0}));
    animator.Owner().Add<SkinnedMeshRenderer>();
    return animator;
}

}  // namespace

Routine Props(Ref<Exhibit> exhibit) {
    exhibit->Say("Carry a load to the plate. The switch sends both back");
    exhibit->Owner().Add<PropYard>();
    LetHeroWalk();
    // The condition is always true, so the script has no end of its own; the exhibit is not modal,
    // and the back button ends it.
    co_await FramesWhile([] { return true; });  // It is played with until it is left.
}

// Moves that report their end are awaited through `arrive`; hovering, rising and following are
// given a fixed time instead, and Relative is a routine that is awaited directly.
Routine Companion(Ref<Exhibit> exhibit) {
    const auto elfin = RefTo(BuildCompanion(*exhibit));
    const Ref<Object> chest = Main::GetCombat().datumPosition;
    LetHeroWalk();
    bool moving = false;
    const auto arrive = [&] { moving = false; };
    // Raises the flag again for each move, since the last arrival lowered it. It is called after
    // the move has been started, so it counts on `arrive` coming later than that call.
    const auto arrival = [&] {
        moving = true;
        return FramesWhile([&] { return moving; });
    };

    exhibit->Say("It glides to a point");
    elfin->MovingPosition(Main::Position() + Vec3(1.2f, 2, 0), 3, arrive);
    co_await arrival();
    exhibit->Say("It hovers about the hero");
    elfin->MoveFreely();
    co_await Seconds(2 * kLookSeconds);
    exhibit->Say("It circles him");
    elfin->TurnAround(chest.Get(), {}, 3, 1.3f, 1.1f, true, arrive);
    co_await arrival();
    exhibit->Say("It rises, swaying");
    elfin->FloatDown(3, 1.6f);
    co_await Seconds(kLookSeconds);
    exhibit->Say("It comes down to his level");
    co_await elfin->Relative(elfin->Owner().Position(), {});
    exhibit->Say("It orbits a point beside him");
    elfin->FollowTarget(chest.Get(), {-1.2f, 0.9f, 0}, 4);
    co_await Seconds(2 * kLookSeconds);
    exhibit->Say("It trails behind when he runs");
    elfin->FollowTarget(chest.Get());
    co_await Seconds(2 * kLookSeconds);
}

Routine CameraMoves(Ref<Exhibit> exhibit) {
    const auto rig = Main_Camera::_main();
    const auto sky = RefTo(RequireObject("sky").Require<Renderer>());
    // Read before the first move, as it is both the angle to return to and the base of the lean.
    const Vec3 restAngle = Main_Camera::subObject().LocalEuler();  // it looks down on the fighters
    // Captured by value, since it is also run on closing. It writes fixed values instead of
    // stepping back, so a second run after the one in the script changes nothing more. The sky and
    // the rig are tested separately, as either may be gone.
    const auto restore = [rig, sky, restAngle] {
        if (sky) sky->SetEnabled(true);
        if (!rig) return;
        rig->SetPosition(Main_Camera::basePosition());
        rig->SetAngle(restAngle);
        Main_Camera::SetColor(kCampMist, 1);
    };
    // Registered before anything is moved, so that leaving at any point puts the view back.
    exhibit->OnClosing(restore);

    exhibit->Say("The rig glides to a point");
    // Given a point and not a transform, so the target stays where the hero stood at that moment.
    rig->UpdateTarget(Main::Position());
    co_await Seconds(kCameraMoveSeconds);
    exhibit->Say("The camera moves in");
    rig->SetPosition({0, 1.4f, -24});
    co_await Seconds(kCameraMoveSeconds);
    exhibit->Say("It leans");
    // Added to the resting angle, which keeps the downward look and tilts the view by 3 degrees.
    rig->SetAngle(restAngle + Vec3(0, 0, 3));
    co_await Seconds(kCameraMoveSeconds);
    exhibit->Say("The background fades to another colour");
    sky->SetEnabled(false);  // It would hide the background.
    Main_Camera::SetColor(Color::FromHex(0x7a2a2c), 1);
    co_await Seconds(kCameraMoveSeconds);
    exhibit->Say("It goes back, and shakes");
    restore();
    co_await Seconds(kCameraMoveSeconds);
    Main_Camera::Shake({1, 0.5f}, ShakeData{.Enlarge = 0.6f, .Speed = 0.6f, .RecoverySpeed = 14}, true);
    co_await Seconds(kCameraMoveSeconds);
}

Routine Tools(Ref<Exhibit> exhibit) {
    exhibit->Say("Two pose previews, and the sign of a new level");
    const auto axeman = RefTo(BuildMannequin(*exhibit, "axe", 0.5f));
    const auto bySeconds = RefTo(axeman->Owner().Add<动画测试器>());
    bySeconds->clip = axeman->FindClip("攻击_0");
    // Called by hand after each change of the fields, here and in the loop below, so that the new
    // values take effect.
    bySeconds->OnValidate();

    const auto boss = RefTo(BuildMannequin(*exhibit, "boss", 4.5f));
    const auto byFraction = RefTo(boss->Owner().Add<Test>());
    byFraction->animationClip = boss->FindClip("A_1");

    exhibit->Owner().Add<ModifyImage>();
    const auto sign = RefTo(exhibit->Owner().Add<Test1>());
    sign->spriteEffects = BuffSigns();

    for (int pass = 0; pass < 2; ++pass) {
        sign->X();
        // One pass runs the share from 0 to 1 in 4 seconds: a frame of 0.02 s adds 0.005, which
        // makes about 200 frames.
        float share = 0;
        while (share < 1) {
            // The two previews take different units. At a share of 0.25, a clip of 2 s is set to
            // 0.5 s here, while the other one gets the 0.25 itself.
            bySeconds->time = share * bySeconds->clip->length;
            bySeconds->OnValidate();
            byFraction->clipTime = share;
            byFraction->OnValidate();
            // Gives the frame a chance to be drawn; without it the loop would run on within a
            // single frame.
            co_await NextFrame();
            share += Time().DeltaTime() / kScrubSeconds;
        }
    }
}

}  // namespace thornveil::exhibits
