#pragma once

#include "game/combat/role_actions.hpp"
#include "game/text/typewriter.hpp"

namespace thornveil {

/// A hint that is typed in real time, so that it can be read while the game stands still.
class UI_Tutorials : public Component, public IAutoFillText<UI_Tutorials> {
public:
    Ref<UiRect> _mainRect;
    Ref<Text> _text_Main;
    Ref<Text> _text_Sub;
    float offset = 0;                         ///< What the panel is wider than its texts by.
    std::function<void(RoleActions)> Action;  ///< A hook for the steps of a lesson.

    UI_Tutorials& value() override { return *this; }
    float fillSpeed() const override { return Text_str::speed; }
    bool fixedTime() const override { return true; }

    /// Shows the panel and types `markup` over `sub`, in place of whatever it was typing.
    void Present(std::string_view markup, std::string sub, std::function<void(UI_Tutorials&)> typed = {});

    void Update() override;

private:
    RoutineHandle typing_;
};

}  // namespace thornveil
