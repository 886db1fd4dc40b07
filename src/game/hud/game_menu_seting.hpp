#pragma once

#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/data/loaded_game.hpp"
#include "game/data/settings_registry.hpp"
#include "game/hud/seting_button.hpp"

namespace thornveil {

/// The settings menu, and the editor of the on-screen controls' layout.
class GameMenu_Seting : public Component, public SettingsRegistry, public LoadedGame {
public:
    class KeyDown;

    Ref<Object> panel_Menu;
    Ref<Object> panel_Adjustment;
    Ref<Object> editingVeil;           ///< Behind the controls; keeps presses from the screen below while editing.
    std::vector<Ref<Object>> buttons;  ///< The controls in the order they are saved: the joystick first.
    Ref<Slider> slider_Size;
    Ref<Slider> slider_Alpha;
    Ref<Slider> slider_Music;
    Ref<Slider> slider_Sound;
    Ref<Toggle> fixdeRocker;
    Ref<Toggle> pixelate;
    Ref<ISetingButton> CurrentKey;  ///< The control that the two layout sliders act on.

    /// Opens the menu, or closes it and saves.
    void OnClickMainButton();
    void VolumeMusic();
    void VolumeSound();
    void SetPixelate(bool state);
    void FixdeRocker(bool state);

    void StartSetButtonData();
    void SaveButtonData(bool play);
    void ResetButtonData();
    void PressKey(ISetingButton& button);
    void Slider_Size(float value);
    void Slider_Alpha(float value);
    static void SetButton(ISetingButton& button, Vec2 v, float size, float alpha);

    void Start() override;
    void Update() override;

private:
    ISetingButton& Control(std::size_t index) const;
    void ApplySavedLayout();
    void BringControlsForward(bool forward);

    Vec2 laidOutFor_{0};  ///< The screen's size.
    int controlsSiblingIndex_ = 0;
};

}  // namespace thornveil
