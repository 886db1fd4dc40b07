/*
 * Redraws the endurance bar every frame from the hero's state, with an event supplying the length
 * of the current wait.
 */
#include "game/hud/ui_player_endurance.hpp"

#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kWarningShare = 0.2f;

}  // namespace

void UI_PlayerEndurance::Start() {
    Main::GetCombat().Event_STRLoss.Subscribe(*this, [this](float value, float time) { STRLoss(value, time); });
}

void UI_PlayerEndurance::Update() {
    const Main_Combat& player = Main::GetCombat();
    const float left = player.STR / static_cast<float>(player.MaxSTR());
    const float waiting = recovery > 0 ? Clamp01(player.recovery_Wait_STR / recovery) : 0;
    strength->SetLocalScale({1 - left, 1, 1});
    // With 0.6 left and half the wait to go, this is 0.4 + 0.6 * 0.5 = 0.7.
    locking->SetLocalScale({1 - left + left * waiting, 1, 1});
    UI_STR->color = left < kWarningShare ? warning : default_;
}

}  // namespace thornveil
