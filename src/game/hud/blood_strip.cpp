/*
 * Draws a fighter's health as a bar and drops a chip for each wound. Initialize sizes the parts
 * and binds a fighter, after which Grow lengthens the bar and passes on to Follow, which refreshes
 * it every frame. Wounds arrive through the fighter's event between those frames. If the panel is
 * hidden, `hiddenWith_` remembers the fighter, and OnEnable binds him again.
 */
#include "game/hud/blood_strip.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "game/hud/main_canvas.hpp"
#include "game/hud/reduce_ani.hpp"

namespace thornveil {

namespace {

constexpr float kFrameExtra = 100;
constexpr float kChipFadeSeconds = 0.2f;

}  // namespace

void BloodStrip::Initialize(CombatModule* combat, float thickness, float length) {
    Owner().SetActive(true);
    if (!Main_Canvas::_main()->display_Button()) return;
    height = thickness;
    width = length;
    // A plain call gives a fixed length, so a share left from an earlier use must not override it
    // in FitFrame.
    screenShare_ = 0;

    FitBorders(_objcet_Blood->Owner(), height);
    FitBorders(_objcet_Base->Owner().Child(0), height);
    _objcet_Base->sizeDelta = {0, height};
    _objcet_Blood->sizeDelta = {height, height};
    _objcet_Blood->anchoredPosition = _objcet_Frames[1]->anchoredPosition = {-height / 2, 0};
    FitFrame();

    Unbind();
    // This binding replaces whomever a hidden panel was keeping the bar for.
    hiddenWith_ = nullptr;
    if (!combat) return;
    if (!Owner().IsActiveInHierarchy()) {
        // Its panel is hidden, and a hidden bar runs nothing: it binds and grows once it is shown.
        hiddenWith_ = RefTo(*combat);
        growsWhenShown_ = true;
        return;
    }
    Bind(*combat);
    StartRoutine(Grow());
}

void BloodStrip::InitializeAcross(CombatModule* combat, float thickness, float screenShare) {
    Initialize(combat, thickness, screenShare * Canvas::ScreenArea().x);
    // Set after Initialize, which clears it. A share of 0.4 on a screen 1920 wide gives 768.
    screenShare_ = screenShare;
}

void BloodStrip::FitFrame() {
    if (screenShare_ > 0) width = screenShare_ * Canvas::ScreenArea().x;
    _objcet_Frames[0]->sizeDelta.x = width + kFrameExtra;
    if (!up) _objcet_Base->anchoredPosition.x = -(width + kFrameExtra);
}

void BloodStrip::Bind(CombatModule& combat) {
    target = RefTo(combat);
    wounds_ = combat.Event_HPLoss.Subscribe([this](float value) { UpdateValue(value); });
}

void BloodStrip::Unbind() {
    target = nullptr;
    wounds_.Cancel();
    // This also ends the Follow routine, even when the call came from it through UpdtaeBlood.
    StopAllRoutines();
}

float BloodStrip::Length() const {
    // The bar is never shorter than its height, even at zero health. With a height of 20, a width
    // of 300 and 50 of 100 HP, it is 20 + 150 = 170 long. The floor of 1 prevents a division by
    // zero.
    return height + width * target->HP / static_cast<float>(std::max(target->MaxHP(), 1));
}

Routine BloodStrip::Grow() {
    // The goal is taken once; a wound during the growth is made good by Follow afterwards.
    const float goal = std::clamp(Length(), 0.0f, 9999.0f);
    // `length` refers to the bar's real size, so each step shows at once. At `width` per second,
    // an empty bar takes one second to fill.
    for (float& length = _objcet_Blood->sizeDelta.x; length != goal; co_await NextFrame()) {
        length = MoveTowards(length, goal, width * Time().DeltaTime());
    }
    co_await Follow();
}

Routine BloodStrip::Follow() {
    for (;; co_await NextFrame()) UpdtaeBlood();
}

void BloodStrip::UpdtaeBlood() {
    FitFrame();
    if (target) _objcet_Blood->sizeDelta.x = Length();
    if (!target || target->isDeath) Unbind();
}

void BloodStrip::UpdateValue(float value) {
    // Measured first, because UpdtaeBlood lets go of a fighter whom this blow has killed. A loss
    // of 30 from a maximum of 99, at a width of 300, gives 300 * 30 / 100 = 90.
    const float chipLength = target ? width * value / static_cast<float>(target->MaxHP() + 1) : 0;
    UpdtaeBlood();
    // A negative loss is healing: the bar grows, but no chip falls.
    if (value < 0) return;

    Object& chip = Instantiate(_reduce, Owner().Parent());
    // A blow far beyond what was left to lose would reach out of the frame.
    const float room = std::max(width + height - _objcet_Blood->sizeDelta.x, 0.0f);
    chip.Require<ReduceAni>().Initialization(_objcet_Frames[1]->WorldPosition(), height, std::min(chipLength, room), up,
                                             kChipFadeSeconds);
    chip.SetSiblingIndex(Owner().SiblingIndex());
}

void BloodStrip::OnEnable() {
    _objcet_Frames[0]->Owner().Require<Image>().SetEnabled(true);
    // The layout editor hides the bars in mid-fight; they come back alive.
    if (CombatModule* fighter = (std::exchange(hiddenWith_, nullptr)).Get()) {
        Bind(*fighter);
        StartRoutine(std::exchange(growsWhenShown_, false) ? Grow() : Follow());
    }
}

void BloodStrip::OnDisable() {
    _objcet_Frames[0]->Owner().Require<Image>().SetEnabled(false);
    // If only a parent was hidden, the bar itself still counts as active and keeps its fighter;
    // switched off itself, it forgets him. This must come before Unbind, which clears `target`.
    hiddenWith_ = Owner().IsActive() ? target : nullptr;
    growsWhenShown_ = false;
    Unbind();
}

}  // namespace thornveil
