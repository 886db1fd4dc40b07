/*
 * Sets up a stage with one fighter and a camera, and photographs it in chosen poses. Aim comes
 * first, since it fixes the screen size and scale that Shoot and ToPixel rely on. Rewind then
 * starts a clip, and PlayTo carries it forward to each shot, running the engine in small frames on
 * the way.
 */
#include "playtest/sheets/studio.hpp"

#include "engine/app/offscreen_surface.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil::playtest {
namespace {

constexpr float kCameraDistance = 47;  // Units.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSettlingFrames = 60;
constexpr int kFloorTicks = 16;  // Each way, half a unit apart.

}  // namespace

Studio::Studio(OffscreenSurface& surface, const std::shared_ptr<const Model>& model)
    : surface_(surface),
      stage_(NewObject("Studio")),
      rig_(BuildModel(*stage_, model)),
      camera_(NewObject("Camera", *stage_).Add<Camera>()) {
    rig_->Owner().Add<SkinnedMeshRenderer>();
    camera_->backgroundColor = kMist;
    Turn(kFacingRight);
}

Studio::~Studio() {
    stage_->SetActive(false);
    Destroy(*stage_);
}

void Studio::Aim(Vec2 centre, glm::ivec2 pixels, float pixelsPerUnit) {
    Screen::SetSize(pixels.x, pixels.y);
    const float halfHeight = static_cast<float>(pixels.y) / pixelsPerUnit / 2;
    // The scale holds in the plane z = 0, which is 47 units from the camera. A picture 300 pixels
    // high at 100 per unit shows 1.5 units each way, an angle of about 3.66 degrees.
    camera_->fieldOfView = 2 * std::atan(halfHeight / kCameraDistance) * kDegreesPerRadian;
    camera_->Owner().SetPosition({centre, -kCameraDistance});
}

void Studio::Rewind(const Clip& clip) {
    shownSeconds_ = 0;
    rig_->Show(clip, 0);
    // One second in the opening pose lets swinging parts come to rest. JointMatrices is called for
    // its effect, as its result is dropped.
    for (int i = 0; i < kSettlingFrames; ++i) {
        Engine::Current().Frame(kFrameSeconds);
        rig_->Owner().Require<Skin>().JointMatrices();
    }
}

void Studio::PlayTo(const Clip& clip, float seconds) {
    // Steps of at most 1/60 s, the last cut short to land on the time: from 0 to 0.04 s takes
    // three. A time already passed changes nothing.
    while (shownSeconds_ < seconds) {
        const float next = std::min(shownSeconds_ + kFrameSeconds, seconds);
        Engine::Current().Frame(next - shownSeconds_);
        shownSeconds_ = next;
        rig_->Show(clip, next);
        rig_->Owner().Require<Skin>().JointMatrices();
    }
}

Page Studio::Shoot() {
    Page shot(surface_.Capture());
    const float floor = ToPixel(Vec3(0)).y;
    shot.Line({0, floor}, {shot.Width(), floor}, 1, kInk.WithAlpha(0.7f));
    for (int tick = -kFloorTicks; tick <= kFloorTicks; ++tick) {
        // Tick 3 stands at x = 1.5. Whole units get the longer mark, and the origin the thickest.
        const Vec2 top = ToPixel({static_cast<float>(tick) / 2, 0, 0});
        shot.Line(top, top + Vec2(0, tick % 2 == 0 ? 9 : 4), tick == 0 ? 3 : 1, kInk);
    }
    return shot;
}

Vec2 Studio::ToPixel(Vec3 point) const {
    const Vec3 pixel = camera_->WorldToScreen(point);
    // The camera counts pixels up from the bottom, a Page down from the top.
    return {pixel.x, Screen::Size().y - pixel.y};
}

}  // namespace thornveil::playtest
