/*
 * Shows one question at a time and passes the answer to the stored handler.
 */
#include "game/hud/prompt_box.hpp"

#include "game/hud/main_canvas.hpp"

namespace thornveil {

PromptBox& PromptBox::getBox() {
    if (!_main()) _main() = Main_Canvas::_main()->_prompt;
    return *_main();
}

void PromptBox::PresentationText(std::function<void(bool)> action, std::string str, bool select) {
    text->text = std::move(str);
    rect->sizeDelta.x = text->PreferredWidth() + offset;
    Action = std::move(action);
    Owner().SetActive(true);
    取消键->SetActive(select);
}

void PromptBox::PressDown(bool b) {
    // Closing the box and emptying `Action` come before the call, so a question asked by the
    // handler stays open.
    Owner().SetActive(false);
    if (const auto answer = std::exchange(Action, nullptr)) answer(b);
    Hud::PlayUiTight();
}

}  // namespace thornveil
