#pragma once

#include "engine/ui/input_field.hpp"

namespace thornveil {

/// A dialog that asks for one line of text.
class UI_Input : public Component {
public:
    struct InputData {
        std::function<void(UI_Input&, const std::string&)> action;  ///< It is for this to hide the dialog.
        std::vector<std::string> Filterings;                        ///< Answers that cannot be confirmed.
        std::string title;
        std::string prompt;
    };

    Ref<Object> _confirm;
    Ref<UiRect> _mainRect;
    Ref<InputField> inputField;
    Ref<Text> _text_Main;  ///< What has been typed.
    Ref<Text> _text_Title;
    Ref<Text> _text_Prompt;
    float offset = 0;  ///< What the dialog is wider than its texts by.

    /// Shows it, empty.
    void Initialization(InputData data);
    void UpdateRectSize(const Text& t);
    /// Offers the confirm button for as long as the text may be confirmed.
    void SetInputField();
    void PressDownComfirm();

private:
    InputData _inputData;
};

}  // namespace thornveil
