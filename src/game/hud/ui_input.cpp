/*
 * Opens a dialog with its request stored and the confirm button hidden, shows that button only
 * while the entered text is acceptable, and on confirmation passes the text to the stored action.
 * The panel's width follows the longer of the title and one other text.
 */
#include "game/hud/ui_input.hpp"

#include <algorithm>

#include "game/hero/hud.hpp"

namespace thornveil {

void UI_Input::Initialization(InputData data) {
    _inputData = std::move(data);
    inputField->SetValue("");
    _confirm->SetActive(false);
    _text_Title->text = _inputData.title;
    _text_Prompt->text = _inputData.prompt;
    UpdateRectSize(*_text_Prompt);
    Owner().SetActive(true);
}

void UI_Input::UpdateRectSize(const Text& t) {
    _mainRect->sizeDelta.x = std::max(_text_Title->PreferredWidth(), t.PreferredWidth()) + offset;
}

void UI_Input::SetInputField() {
    const std::string& entered = inputField->Value();
    // Filtering is by exact match: with "Tom" filtered, "tom" still passes.
    const bool acceptable = !entered.empty() && std::ranges::count(_inputData.Filterings, entered) == 0;
    _confirm->SetActive(acceptable);
    if (acceptable) UpdateRectSize(*_text_Main);
}

void UI_Input::PressDownComfirm() {
    // Copies, because the action may open the dialog anew.
    if (const auto action = _inputData.action) action(*this, std::string(inputField->Value()));
    Hud::PlayUiTight();
}

}  // namespace thornveil
