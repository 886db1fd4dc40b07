#pragma once

#include <memory>

#include "engine/scene/engine.hpp"
#include "game/hero/main_input_actions.hpp"

namespace thornveil {

/// One of the interface's sounds.
struct UIEvent {
    int zx = 0;  ///< Its place among the HUD's clips.
};

inline constexpr UIEvent kForewarningSound{0};
inline constexpr UIEvent kClickSound{1};
inline constexpr UIEvent kDialogueSound{2};

/// The HUD as the rooms below it see it. `Main_Canvas` is the one that there is.
class Hud : public Component {
public:
    static Ref<Hud>& Current() { return RunState<Ref<Hud>>(); }
    /// The scene's one set of input actions.
    static MainInput& actions() { return *Current()->actions_; }

    static void UIEvent(thornveil::UIEvent event) { Current()->Play(event); }
    /// The click of every control.
    static void PlayUiTight() { UIEvent(kClickSound); }

    /// Shows or hides the on-screen controls, and with them enables or disables the actions.
    virtual void display_Button(bool shown) = 0;
    /// Shows or hides the combat panel.
    virtual void display_Combat(bool shown) = 0;

    void Awake() override {
        actions_ = std::make_unique<MainInput>();
        Current() = RefTo(*this);
    }

private:
    virtual void Play(thornveil::UIEvent event) = 0;

    std::unique_ptr<MainInput> actions_;
};

}  // namespace thornveil
