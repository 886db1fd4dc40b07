/*
 * Runs the title's fades from two values: `age_`, the time since the first update, drives the
 * curtain, logo and ring, and `opened_` follows the start button's enabled state in either
 * direction.
 */
#include "game/startup/title_screen.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr float kCurtainSeconds = 0.9f;
constexpr float kLogoFromSeconds = 0.35f;
constexpr float kLogoUntilSeconds = 1.6f;
constexpr float kLogoFirstZoom = 1.06f;
constexpr float kOpeningSeconds = 0.3f;
constexpr float kRingDegreesPerSecond = 300;

}  // namespace

void TitleScreen::Update() {
    const float elapsed = Time().UnscaledDeltaTime();
    age_ += elapsed;
    curtain->tint.a = 1 - glm::smoothstep(0.0f, kCurtainSeconds, age_);
    curtain->Owner().SetActive(curtain->tint.a > 0);
    logo->tint.a = glm::smoothstep(kLogoFromSeconds, kLogoUntilSeconds, age_);
    // Tied to the logo's opacity, so it settles from 1.06 to 1 just as the fade ends.
    logo->zoom = Lerp(kLogoFirstZoom, 1.0f, logo->tint.a);

    opened_ = MoveTowards(opened_, startButton->IsEnabled() ? 1.0f : 0.0f, elapsed / kOpeningSeconds);
    startButton->Owner().Require<UiRect>().tint.a = opened_;
    // Doubled, so the ring is gone when the button is half opened, after 0.15 seconds.
    waiting->tint.a = 1 - Clamp01(2 * opened_);
    waiting->Owner().SetActive(waiting->tint.a > 0);
    ring->SetLocalEuler({0, 0, -age_ * kRingDegreesPerSecond});
}

}  // namespace thornveil
