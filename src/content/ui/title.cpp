/*
 * Puts the title on a canvas of its own: a curtain, the game's name, a waiting sign and the start
 * button. `Main_Start` and `TitleScreen` go onto that canvas first, because the steps after them
 * fill their fields with references to what is built. The start button then calls back into the
 * gate.
 */
#include "content/ui/title.hpp"

#include "content/ui/kit.hpp"
#include "game/hero/hud.hpp"
#include "game/startup/main_start.hpp"
#include "game/startup/title_screen.hpp"

namespace thornveil {

namespace {

using namespace kit;

constexpr int kTitleOrder = 10;
/// Above where the next screen has its buttons, so that a double tap does not start a fight.
const Place kButtonPlace = At(kBottom, {0, 160}, {480, 140});

void BuildWaitingSign(TitleScreen& title) {
    // The sign has the same place as the start button, so the two cover each other whenever both
    // are shown.
    title.waiting = RefTo(Box(title.Owner(), "Waiting", kButtonPlace));
    Object& sign = title.waiting->Owner();
    Brush(sign, "stroke", Fill({-130, 10}), kInk.WithAlpha(0.85f));
    title.ring = RefTo(Brush(sign, "ring", Around(kLeft, {64, 0}, Vec2(68)), kGold).Owner());
    Label(sign, "Opening the gate", At(kLeft, {124, 0}, {0, 0}), 40, kMist, kLeft);
}

}  // namespace

void BuildTitle(Object& mainUI) {
    Object& canvas = NewScreenCanvas("Title", kTitleOrder).Owner();
    auto& gate = canvas.Add<Main_Start>();
    auto& title = canvas.Add<TitleScreen>();

    title.curtain = RefTo(Veil(canvas, "Curtain", 1).Get<UiRect>());
    title.logo = RefTo(Box(canvas, "Name", Around(kCentre, {20, 78}, {1008, 432})));
    Brush(title.logo->Owner(), "stroke", At(kCentre, {14, -32}, {1230, 360}), kInk.WithAlpha(0.9f));
    Brush(title.logo->Owner(), "logo", Fill());
    BuildWaitingSign(title);
    // The action keeps a reference to `gate`, which is a component of the canvas that holds the
    // button.
    title.startButton = RefTo(TextButton(canvas, "Start", "hat", kButtonPlace, [&gate] {
        gate.StartGame();
        Hud::PlayUiTight();
    }));
    Gilded(*title.startButton);

    gate.mainUI = RefTo(mainUI);
    gate.disabe = {title.startButton};
}

}  // namespace thornveil
