/*
 * Builds the settings menu, the panel for arranging the on-screen controls, and the controls
 * themselves. The widgets are stored in a GameMenu_Seting and their events call its methods, so
 * the values are handled there and not here. BuildHud must have run, because the controls go into
 * its parent_Joystick.
 */
#include "content/ui/settings_menu.hpp"

#include "content/ui/controls.hpp"
#include "content/ui/debug_console.hpp"
#include "content/ui/kit.hpp"

namespace thornveil {

namespace {

using namespace kit;

constexpr float kRowWidth = 780;

// Rows are one touch size high and follow without gaps: with a top of 164, row 2 starts at 164 +
// 240 = 404.
Place Row(float top, int index) {
    return At(kTop, {0, -top - kTouchSize * static_cast<float>(index)}, {kRowWidth, kTouchSize});
}

/// A faint mark in the corner, which a player has no reason to press.
void BuildConsoleButton(Object& panel, GameMenu_Seting& menu, Console& console) {
    Object& mark = Box(panel, "Open console", At(kTopRight, {-56, -28}, Vec2(kTouchSize))).Owner();
    Icon(mark, "scroll", Fill(Vec2(38)), kMist.WithAlpha(0.3f));
    mark.Add<Button>().onClick.Subscribe(console, [&menu, &console] {
        // The call that Close makes too, so the menu goes away before the log comes up.
        menu.OnClickMainButton();
        console.SetLog(true);
    });
}

void BuildMenuPanel(GameMenu_Seting& menu, Console& console) {
    menu.panel_Menu = RefTo(Veil(menu.Owner(), "Menu panel", 0.45f));
    // Hangs from the veil, so switching panel_Menu on or off takes the whole menu along.
    Object& panel = Panel(*menu.panel_Menu, "Settings", At(kCentre, {0, 0}, {980, 880}));
    Heading(panel, "Settings");
    BuildConsoleButton(panel, menu, console);

    constexpr float kFirstRow = 164;
    menu.slider_Music = RefTo(SliderRow(panel, "Music", "music", Row(kFirstRow, 0)));
    menu.slider_Sound = RefTo(SliderRow(panel, "Sound", "sound", Row(kFirstRow, 1)));
    menu.pixelate = RefTo(ToggleRow(panel, "Pixel look", "pixels", Row(kFirstRow, 2)));
    menu.fixdeRocker = RefTo(ToggleRow(panel, "Fixed joystick", "stick", Row(kFirstRow, 3)));
    // SliderRow has already set the value to 0, so that first setting does not reach the menu as a
    // change of volume.
    menu.slider_Music->onValueChanged.Subscribe(menu, [&menu](float) { menu.VolumeMusic(); });
    menu.slider_Sound->onValueChanged.Subscribe(menu, [&menu](float) { menu.VolumeSound(); });

    TextButton(panel, "Controls", "move", At(kBottom, {-200, 76}, {390, kTouchSize}), [&menu] {
        menu.OnClickMainButton();
        menu.StartSetButtonData();
    });
    TextButton(panel, "Close", "close", At(kBottom, {200, 76}, {390, kTouchSize}),
               [&menu] { menu.OnClickMainButton(); });
    menu.panel_Menu->SetActive(false);
}

void BuildLayoutPanel(GameMenu_Seting& menu) {
    Object& panel = Panel(menu.Owner(), "Layout panel", At(kTop, {0, -16}, {940, 560}));
    menu.panel_Adjustment = RefTo(panel);
    Label(panel, "Drag a control to move it. Touch it to change it here.", Around(kTop, {0, -84}, {0, 0}), 30, kMist);

    constexpr float kFirstRow = 116;
    menu.slider_Size = RefTo(SliderRow(panel, "Size", "size", Row(kFirstRow, 0)));
    // The range comes before the value, which SliderRow left at 0. Opacity gets only a minimum of
    // its own and keeps the slider's default maximum.
    menu.slider_Size->minValue = SetingData::kMinSize;
    menu.slider_Size->maxValue = SetingData::kMaxSize;
    menu.slider_Size->SetValue(1);
    menu.slider_Alpha = RefTo(SliderRow(panel, "Opacity", "opacity", Row(kFirstRow, 1)));
    menu.slider_Alpha->minValue = SetingData::kMinAlpha;
    menu.slider_Alpha->SetValue(1);

    TextButton(panel, "Reset", "reset", At(kBottom, {-190, 62}, {360, kTouchSize}),
               [&menu] { menu.ResetButtonData(); });
    TextButton(panel, "Done", "check", At(kBottom, {190, 62}, {360, kTouchSize}),
               [&menu] { menu.SaveButtonData(true); });
    panel.SetActive(false);
}

}  // namespace

GameMenu_Seting& BuildSettingsMenu(Main_Canvas& hud) {
    auto& menu = Box(hud.Owner(), "Settings menu", Fill()).Owner().Add<GameMenu_Seting>();
    // Goes in before the controls, so that it lies behind them and they stay bright while being
    // arranged.
    menu.editingVeil = RefTo(Veil(*hud.parent_Joystick, "Editing veil", 0.6f));
    menu.editingVeil->SetActive(false);
    menu.buttons = BuildControls(*hud.parent_Joystick);

    BuildLayoutPanel(menu);
    // The console is built here because the menu panel's corner mark needs a reference to it.
    BuildMenuPanel(menu, BuildDebugConsole(hud));
    // Added after the menu panel, so it lies over that panel's veil and the same button can close
    // the menu.
    RoundButton(menu.Owner(), "Menu", "menu", At(kTopRight, {-20, -20}, Vec2(kTouchSize)),
                [&menu] { menu.OnClickMainButton(); });
    return menu;
}

}  // namespace thornveil
