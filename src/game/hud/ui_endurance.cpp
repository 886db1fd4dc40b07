#include "game/hud/ui_endurance.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr float kFullChangeSeconds = 0.3f;

}  // namespace

UI_Endurance& UI_Endurance::Initialization(CombatModule& combatModule, Vec3 above) {
    Owner().SetParent(FindObject("SceneCanvas"));
    _target = combatModule;
    offset = above;
    watching_ = combatModule.Event_RoleAction.Subscribe(
        [this](RoleActions action, const RoleValue&) { TargetDisable(action); });
    return *this;
}

void UI_Endurance::Update() {
    if (!_target) return;
    Owner().Get<UiRect>()->SetWorldPosition(_target->position() + offset);

    const float spent = 1 - _target->STR / static_cast<float>(std::max(_target->MaxSTR(), 1));
    Vec3 scale = change->Owner().LocalScale();
    scale.x = MoveTowards(scale.x, spent, Time().DeltaTime() / kFullChangeSeconds);
    change->Owner().SetLocalScale(scale);
    change->color = spent < 0.3f ? normal : spent < 0.6f ? middle : spent < 1 ? criticality : max;
}

void UI_Endurance::TargetDisable(RoleActions roleActions) {
    if (roleActions != RoleActions::Destroy && roleActions != RoleActions::Death) return;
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
