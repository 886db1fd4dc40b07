/*
 * Runs the settings menu: volumes, the pixel look, the fixed joystick, and an editor for the
 * place, size and opacity of the on-screen controls. Changes to the settings go straight into the
 * shared settings data, but control edits stay on the controls until SaveButtonData copies them
 * back. StartSetButtonData opens the editor, PressKey chooses the control that the two sliders
 * change, and SaveButtonData closes it. The file is written when the editor is saved or the menu
 * is closed.
 */
#include "game/hud/game_menu_seting.hpp"

#include "engine/render/graphics.hpp"
#include "game/data/save_file.hpp"
#include "game/hero/main.hpp"
#include "game/hud/key_down.hpp"
#include "game/hud/main_canvas.hpp"
#include "game/hud/moving_rocker.hpp"

namespace thornveil {

namespace {

void SetQualityForLook() {
    Graphics::Current().qualityLevel =
        LoadedGame::setingData().usePixelate ? Graphics::kPixelQuality : Graphics::kSmoothQuality;
}

}  // namespace

void GameMenu_Seting::Start() {
    ApplySavedLayout();
    for (std::size_t i = 0; i < buttons.size(); ++i) Control(i).isSetState(false);

    slider_Music->SetValue(setingData().volume_Music);
    slider_Sound->SetValue(setingData().volume_Sound);
    slider_Size->onValueChanged.Subscribe(*this, [this](float value) { Slider_Size(value); });
    slider_Alpha->onValueChanged.Subscribe(*this, [this](float value) { Slider_Alpha(value); });

    // The toggles are not subscribed yet, so the quality has to be set here directly.
    SetQualityForLook();
    // The saved states are put in before subscribing, so that showing them does not run the
    // handlers.
    pixelate->SetOn(setingData().usePixelate);
    fixdeRocker->SetOn(setingData().fixdeMovingRocker);
    pixelate->onValueChanged.Subscribe(*this, [this](bool state) { SetPixelate(state); });
    fixdeRocker->onValueChanged.Subscribe(*this, [this](bool state) { FixdeRocker(state); });
}

void GameMenu_Seting::Update() {
    // A narrower window must not leave a control outside it, and a wider one gets it back where it was.
    if (Screen::Size() == laidOutFor_) return;
    if (!panel_Adjustment->IsActive()) return ApplySavedLayout();
    // During editing, the unsaved places are written back through their setter instead of being
    // replaced by the saved ones. `laidOutFor_` stays as it was, so this repeats each frame until
    // the panel closes and the saved layout is applied.
    for (std::size_t i = 0; i < buttons.size(); ++i) Control(i).position(Control(i).position());
}

ISetingButton& GameMenu_Seting::Control(std::size_t index) const {
    auto* control = buttons[index]->Get<ISetingButton>();
    // A button without a control of its own is given a KeyDown the first time it is asked for.
    return control ? *control : buttons[index]->Add<KeyDown>();
}

void GameMenu_Seting::ApplySavedLayout() {
    laidOutFor_ = Screen::Size();
    const SetingData& saved = setingData();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // The index ties each button to its saved values, so reordering `buttons` would hand a
        // saved layout to the wrong control, and more buttons than saved entries make `at` throw.
        SetButton(Control(i), saved.postion_Button.at(i), saved.size_Button.at(i), saved.alpha_Button.at(i));
    }
}

void GameMenu_Seting::SetButton(ISetingButton& button, Vec2 v, float size, float alpha) {
    button.size(size);
    button.alpha(alpha);
    button.position(v);
}

void GameMenu_Seting::OnClickMainButton() {
    Hud::PlayUiTight();
    panel_Menu->SetActive(!panel_Menu->IsActive());
    // Only closing the menu saves; opening it writes nothing.
    if (!panel_Menu->IsActive()) Extend_A::SaveGameData(gameData());
}

void GameMenu_Seting::VolumeMusic() {
    setingData().volume_Music = slider_Music->Value();
    SetVolume(sources_Music(), slider_Music->Value());
}

void GameMenu_Seting::VolumeSound() {
    setingData().volume_Sound = slider_Sound->Value();
    SetVolume(sources_Effect(), slider_Sound->Value());
}

void GameMenu_Seting::SetPixelate(bool state) {
    setingData().usePixelate = state;
    SetQualityForLook();
    ChangeLight();
    ChangeMaterials();
}

void GameMenu_Seting::FixdeRocker(bool state) {
    setingData().fixdeMovingRocker = state;
    Main_Canvas::_main()->parent_Joystick->RequireInChildren<MovingRocker>().ChangeSeting();
}

void GameMenu_Seting::StartSetButtonData() {
    // A second start would note the raised place of the controls as the one to go back to.
    if (panel_Adjustment->IsActive()) return;
    Hud::PlayUiTight();
    panel_Adjustment->SetActive(true);
    // The controls are shown even if the player has no control just now, since they are what is
    // being edited.
    Hud::Current()->display_Button(true);
    Hud::Current()->display_Combat(false);
    BringControlsForward(true);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Control(i).PointerDownAction = [this](ISetingButton& button) { PressKey(button); };
        Control(i).isSetState(true);
    }
}

void GameMenu_Seting::BringControlsForward(bool forward) {
    Object& controls = *Main_Canvas::_main()->parent_Joystick;
    if (forward) controlsSiblingIndex_ = controls.SiblingIndex();
    // With the menu at index 5, the controls go to 4. The way back uses the index noted on the way
    // forward, so a forward call must come first.
    controls.SetSiblingIndex(forward ? Owner().SiblingIndex() - 1 : controlsSiblingIndex_);
    editingVeil->SetActive(forward);
}

void GameMenu_Seting::PressKey(ISetingButton& button) {
    // Setting the sliders calls their handlers. With the old control still selected, it would take
    // on the size and opacity of the new one.
    CurrentKey = nullptr;
    Hud::PlayUiTight();
    slider_Size->SetValue(button.size());
    slider_Alpha->SetValue(button.alpha());
    CurrentKey = RefTo(button);
}

void GameMenu_Seting::Slider_Size(float value) {
    if (CurrentKey) CurrentKey->size(value);
}

void GameMenu_Seting::Slider_Alpha(float value) {
    if (CurrentKey) CurrentKey->alpha(value);
}

void GameMenu_Seting::SaveButtonData(bool play) {
    if (play) Hud::PlayUiTight();
    panel_Adjustment->SetActive(false);
    // Both displays go back to what the game's present state asks for, not to what was shown
    // before editing.
    Hud::Current()->display_Button(Main_Input::control());
    Hud::Current()->display_Combat(Main::GetCombat().fight());
    BringControlsForward(false);

    SetingData& saved = setingData();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ISetingButton& control = Control(i);
        saved.postion_Button.at(i) = control.position();
        saved.size_Button.at(i) = control.size();
        saved.alpha_Button.at(i) = control.alpha();
        control.isSetState(false);
        // Outside the editor, a press on a control must no longer select it.
        control.PointerDownAction = nullptr;
    }
    CurrentKey = nullptr;
    Extend_A::SaveGameData(gameData());
}

void GameMenu_Seting::ResetButtonData() {
    const SetingData original = SetingData::OriginalData();
    SetingData& saved = setingData();
    // Only the layout and the fixed joystick are reset; the volumes and the pixel look stay.
    // Nothing is written to the file here, so that waits for the next save.
    saved.postion_Button = original.postion_Button;
    saved.size_Button = original.size_Button;
    saved.alpha_Button = original.alpha_Button;
    saved.fixdeMovingRocker = false;
    // The controls must have their original values before PressKey below reads them into the
    // sliders.
    ApplySavedLayout();
    fixdeRocker->SetOn(false);
    // Selecting again clicks too, and brings the two sliders in line.
    CurrentKey ? PressKey(*CurrentKey) : Hud::PlayUiTight();
}

}  // namespace thornveil
