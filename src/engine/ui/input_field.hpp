#pragma once

#include "engine/ui/pointers.hpp"
#include "engine/ui/text.hpp"

namespace thornveil {

/// One line to type in. A press on it takes the keyboard, and a press elsewhere or Escape gives it back.
class InputField final : public Component, public IPointerHandler {
public:
    static constexpr std::size_t kLongestBytes = 240;

    Ref<Text> label;          ///< Shows what has been typed, and holds it.
    Ref<Object> placeholder;  ///< Shown while it is empty.
    Ref<UiRect> caret;        ///< A child of the label.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;  ///< Enter.

    const std::string& Value() const { return label->text; }
    /// Raises `onValueChanged` when it is a change.
    void SetValue(std::string value);
    bool HasFocus() const { return !listening_.empty(); }
    void Focus();
    void Blur();

    void OnPointerDown(const Touch& /*touch*/) override { Focus(); }
    void LateUpdate() override;
    void OnDisable() override { Blur(); }

private:
    void Press(KeyCode key);

    std::vector<Subscription> listening_;
};

}  // namespace thornveil
