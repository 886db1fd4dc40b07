/*
 * Edits the text held in a label while its field has the focus. Focus subscribes to text, keys and
 * presses, and holding those subscriptions is what having the focus means, so Blur ends it by
 * dropping them. Typing and Backspace both go through SetValue, and LateUpdate fits placeholder,
 * caret and alignment to the result.
 */
#include "engine/ui/input_field.hpp"

#include "engine/core/utf8.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

Ref<InputField>& Focused() {
    return RunState<Ref<InputField>>();
}

}  // namespace

void InputField::SetValue(std::string value) {
    // A value that is too long is refused whole, not cut: at 239 bytes, typing a two-byte
    // character changes nothing.
    if (value == label->text || value.size() > kLongestBytes) return;
    label->text = value;
    onValueChanged.Raise(value);
}

void InputField::Focus() {
    // This comes before typing is set, because Blur clears it. It also keeps a second press on the
    // same field from doubling its subscriptions.
    if (Focused()) Focused()->Blur();
    Focused() = RefTo(*this);
    Input& input = Input::Current();
    input.typing = true;
    listening_.push_back(input.text.Subscribe([this](const TextEvent& event) { SetValue(Value() + event.text); }));
    listening_.push_back(input.key.Subscribe([this](const KeyEvent& event) {
        if (event.down) Press(event.key);
    }));
    listening_.push_back(input.pointer.Subscribe([this](const PointerEvent& event) {
        if (event.phase == PointerPhase::Down && Pointers::Pick(event.position) != &Owner()) Blur();
    }));
}

void InputField::Blur() {
    if (!HasFocus()) return;
    listening_.clear();
    Input::Current().typing = false;
}

void InputField::Press(KeyCode key) {
    std::string value = Value();
    if (key == KeyCode::Escape) Blur();
    if (key == KeyCode::Enter) onSubmit.Raise(value);
    if (key == KeyCode::Backspace && !value.empty()) {
        DropLastCharacter(value);
        SetValue(std::move(value));
    }
}

void InputField::LateUpdate() {
    placeholder->SetActive(Value().empty());
    caret->Owner().SetActive(HasFocus() && std::fmod(Time().RealNow(), 1) < 0.6);
    // A line that is too long slides left, so that its end stays in view.
    const float width = label->PreferredWidth();
    const float room = label->Rectangle().Size().x;
    label->alignment.x = width > room ? 1 : 0;
    caret->anchoredPosition.x = std::min(width, room);
}

}  // namespace thornveil
