/*
 * Keeps a bar above one fighter and sizes its fill by the endurance he has spent. `Initialization`
 * must come first, since `Update` does nothing without a target. Each update places the bar afresh
 * over the fighter before nudging it onto the screen, so the nudges don't add up. His death or
 * removal stops the updates and starts a fade that ends by destroying the bar.
 */
#include "game/hud/ui_endurance.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/engine.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kFullChangeSeconds = 0.3f;
constexpr float kScreenMarginPixels = 12;

/// How far the bar's graphics reach past the left and right edges of the screen, in pixels.
Vec2 Overhang(const Object& bar) {
    float left = std::numeric_limits<float>::max(), right = -left;
    for (const Graphic* graphic : bar.GetAllInChildren<Graphic>()) {
        for (const Vec2 corner : graphic->Rectangle().AreaOnScreen()) {
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
    }
    // A positive value is an overhang, margin included: on a screen 1080 wide, a left edge at -8
    // gives 20 and a right edge at 1070 gives 2.
    return {kScreenMarginPixels - left, right - (Screen::Size().x - kScreenMarginPixels)};
}

}  // namespace

UI_Endurance& UI_Endurance::Initialization(CombatModule& combatModule, Vec3 above) {
    Owner().SetParent(FindObject("SceneCanvas"));
    _target = RefTo(combatModule);
    offset = above;
    watching_ = combatModule.Event_RoleAction.Subscribe(
        [this](RoleActions action, const RoleValue&) { TargetDisable(action); });
    return *this;
}

void UI_Endurance::Update() {
    if (!_target) return;
    ShowWhileFighting();
    Owner().Require<UiRect>().SetWorldPosition(_target->position() + offset);
    KeepOnScreen();

    // A `STR` of 30 out of 100 gives 0.7, which takes the `criticality` colour. The floor of 1
    // avoids dividing by zero.
    const float spent = 1 - _target->STR / static_cast<float>(std::max(_target->MaxSTR(), 1));
    Vec3 scale = change->Owner().LocalScale();
    scale.x = MoveTowards(scale.x, spent, Time().DeltaTime() / kFullChangeSeconds);
    change->Owner().SetLocalScale(scale);
    change->color = spent < 0.3f ? normal : spent < 0.6f ? middle : spent < 1 ? criticality : max;
}

void UI_Endurance::ShowWhileFighting() {
    const bool fighting = Main::_main() && Main::GetCombat().fight();
    // The owner itself stays active, so that this check goes on running.
    for (Object* part : Owner().Children()) {
        if (part->IsActive() != fighting) part->SetActive(fighting);
    }
}

void UI_Endurance::KeepOnScreen() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    UiRect& rect = Owner().Require<UiRect>();
    const Vec2 overhang = Overhang(Owner());
    // A fighter at the edge keeps his bar whole; one who is off the screen takes it with him.
    const float shift = overhang.x > 0 ? overhang.x : overhang.y > 0 ? -overhang.y : 0;
    const Vec3 at = rect.WorldPosition();
    const Vec3 anchor = camera->WorldToScreen(at);
    if (shift != 0 && anchor.x >= 0 && anchor.x <= Screen::Size().x) {
        // Pixels become world units: a shift of 20 at 40 pixels per unit moves the bar by 0.5.
        rect.SetWorldPosition(at + Vec3(shift / camera->GetView().PixelsPerUnit(anchor.z), 0, 0));
    }
}

void UI_Endurance::TargetDisable(RoleActions roleActions) {
    if (roleActions != RoleActions::Destroy && roleActions != RoleActions::Death) return;
    // Cancelled first, so that a `Destroy` after a `Death` can't start a second fade.
    watching_.Cancel();
    SetEnabled(false);
    StartRoutine(FadeAway());
}

Routine UI_Endurance::FadeAway() {
    for (float a = 1; a > 0; co_await NextFrame()) {
        a -= Time().DeltaTime();
        for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
            graphic->color = graphic->color - kWhite * Time().DeltaTime();
        }
    }
    Destroy(Owner());
}

}  // namespace thornveil
