#pragma once

#include <array>

#include "engine/scene/template.hpp"
#include "engine/ui/ui_rect.hpp"
#include "game/combat/combat_module.hpp"

namespace thornveil {

/// A health bar. It grows to its length when bound, then follows its fighter, and drops a chip at every wound.
class BloodStrip : public Component {
public:
    Template _reduce;  ///< The chip. Copies become its siblings.
    Ref<UiRect> _objcet_Base;
    Ref<UiRect> _objcet_Blood;
    /// The frame, which shows only while the bar does, and the cap from which chips start.
    std::array<Ref<UiRect>, 2> _objcet_Frames;
    bool up = true;  ///< Off, it hangs from its right end and its chips fall.
    Ref<CombatModule> target;
    float height = 0;
    float width = 0;  ///< At full health.

    /// Shows the bar, and binds it unless the on-screen controls are hidden.
    void Initialize(CombatModule* combat, float thickness, float length);
    /// The same for a bar that keeps to a share of the screen's width, however the window changes.
    void InitializeAcross(CombatModule* combat, float thickness, float screenShare);
    /// The fighter has lost that many hit points.
    void UpdateValue(float value);
    /// Takes the fighter's length, and lets go of one who is dead or gone.
    void UpdtaeBlood();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(CombatModule& combat);
    void Unbind();
    void FitFrame();
    float Length() const;
    Routine Grow();
    Routine Follow();

    Subscription wounds_;
    Ref<CombatModule> hiddenWith_;  ///< Whom it was following when its panel was hidden, or was bound to meanwhile.
    bool growsWhenShown_ = false;   ///< Bound while hidden, so it has yet to grow.
    float screenShare_ = 0;
};

}  // namespace thornveil
