#include "game/startup/start_class.hpp"

#include "engine/scene/engine.hpp"
#include "engine/storage/key_values.hpp"

namespace thornveil {

namespace {

/// The longest paragraph is folded into about this many lines.
constexpr float kFolds = 3;

}  // namespace

bool StartClass::HasConsent() {
    return KeyValues::GetInt(privacy) == 1;
}

void StartClass::Start() {
    rect->sizeDelta.x = text->PreferredWidth() / kFolds;
    rect->sizeDelta.y = text->PreferredHeight();
    (HasConsent() ? TapADN : 隐私声明)->SetActive(true);
}

void StartClass::PressEnter() {
    KeyValues::SetInt(privacy, 1);
    TapADN->SetActive(true);
}

void StartClass::PressCancel() {
    Engine::Current().Quit();
}

}  // namespace thornveil
