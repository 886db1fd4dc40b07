/*
 * Shows a hint panel, starts the typing routine through a single handle, and refits the panel's
 * width every frame because the main text grows as it is typed.
 */
#include "game/hud/ui_tutorials.hpp"

namespace thornveil {

void UI_Tutorials::Present(std::string_view markup, std::string sub, std::function<void(UI_Tutorials&)> typed) {
    Owner().SetActive(true);
    _text_Sub->text = std::move(sub);
    StartRoutine(typing_, Extend_A::AutoFillText<UI_Tutorials>(MethodAndTextData::StringExtract(markup), RefTo(*this),
                                                               _text_Main, std::move(typed)));
}

void UI_Tutorials::Update() {
    _mainRect->sizeDelta.x = std::max(_text_Main->PreferredWidth(), _text_Sub->PreferredWidth()) + offset;
}

}  // namespace thornveil
