/*
 * Shows one message at a time on a plate. Showing sets only the text and the time left; the update
 * counts that down in unscaled time, fades the plate towards shown or hidden, and switches it off
 * once it is fully clear.
 */
#include "platform/local/drawn_toast.hpp"

#include <algorithm>

#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr float kShownSeconds = 2;
/// A long message stays for as long as it takes to read.
constexpr float kLettersASecond = 16;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSideMargin = 70;  // canvas units
constexpr float kEndMargin = 24;

}  // namespace

void DrawnToast::Show(const std::string& message) {
    label->text = message;
    // The size is in bytes: up to 32 of them get the 2 seconds, and 80 get 5.
    secondsLeft_ = std::max(kShownSeconds, static_cast<float>(message.size()) / kLettersASecond);
}

void DrawnToast::Update() {
    const float elapsed = Time().UnscaledDeltaTime();
    secondsLeft_ = MoveTowards(secondsLeft_, 0, elapsed);
    plate->tint.a = MoveTowards(plate->tint.a, secondsLeft_ > 0 ? 1.0f : 0.0f, elapsed / kFadeSeconds);
    plate->Owner().SetActive(plate->tint.a > 0);
    // Resized only while the message counts down, so the plate keeps its size as it fades out.
    if (secondsLeft_ > 0)
        plate->sizeDelta = {label->PreferredWidth() + 2 * kSideMargin, label->PreferredHeight() + 2 * kEndMargin};
}

}  // namespace thornveil
