#pragma once

#include "engine/scene/engine.hpp"
#include "engine/ui/text.hpp"

namespace thornveil {

/// A notice to confirm, or a question to answer with yes or no.
class PromptBox : public Component {
public:
    Ref<Object> 取消键;                ///< The cancel button.
    std::function<void(bool)> Action;  ///< Waits for the answer.
    Ref<UiRect> rect;
    float offset = 0;  ///< What the box is wider than its text by.
    Ref<Text> text;

    /// The one that was shown last, or else that of the present scene's HUD.
    static PromptBox& getBox();

    /// Replaces a question that is still open. Without `select` there is only the confirm button.
    void PresentationText(std::function<void(bool)> action, std::string str, bool select);
    /// The answer's handler may ask the next question.
    void PressDown(bool b);

    void OnEnable() override { _main() = RefTo(*this); }

private:
    static Ref<PromptBox>& _main() { return RunState<Ref<PromptBox>>(); }
};

}  // namespace thornveil
