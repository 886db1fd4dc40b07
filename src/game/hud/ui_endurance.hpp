#pragma once

#include "engine/ui/image.hpp"
#include "game/combat/combat_module.hpp"

namespace thornveil {

/// The small bar over an opponent's head. It fills as he spends his endurance.
class UI_Endurance : public Component, public IEnduranceBar {
public:
    Color normal, middle, criticality, max;  ///< From fresh to spent.
    Ref<Image> change;                       ///< The fill.

    UI_Endurance& Initialization(CombatModule& combatModule, Vec3 above) override;
    /// Fades away with its fighter.
    void TargetDisable(RoleActions roleActions);

    void Update() override;

private:
    /// An opponent who stands by, as on the choice screen, shows no bar until the hero takes his stance.
    void ShowWhileFighting();
    /// Slides the bar along, if need be, so that it is not cut by a side of the screen.
    void KeepOnScreen();
    Routine FadeAway();

    Ref<CombatModule> _target;
    Vec3 offset{0};
    Subscription watching_;
};

}  // namespace thornveil
