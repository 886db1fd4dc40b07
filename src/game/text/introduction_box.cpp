/*
 * Runs the narration panel: it opens, lets the typewriter fill it, empties itself and shrinks
 * back. Narrate is the sequence, with typing as a separate routine that it polls each frame so the
 * height can follow the text. DisplayText is the short route, without typing or animation. Both go
 * through _thread, and Dismiss stops the routines before resetting the panel, so that none writes
 * to it afterwards. Update separately runs the calendar forward while updateTime is set.
 */
#include "game/text/introduction_box.hpp"

#include "engine/scene/resources.hpp"
#include "game/text/calendar_and_place.hpp"
#include "game/text/utf16.hpp"

namespace thornveil {

namespace {

constexpr float kDaySeconds = 0.2f;
constexpr float kGrowSpeed = 2;    // whole changes a second
constexpr float kShrinkSpeed = 3;  // whole changes a second
constexpr float kFollowSpeed = 5;  // margins a second
constexpr float kEraseSeconds = 0.02f;
constexpr int kErasedAtOnce = 3;
constexpr int kLongestWhileErasing = 999;

}  // namespace

void IntroductionBox::Awake() {
    // The place comes first because SetCalender builds the caption from it.
    CalendarAndPlace::SetPlace("荒里徭营");
    CalendarAndPlace::SetCalender(601, 1, 27);
    _main() = RefTo(*this);
    Active(false);
    // A clone keeps the noise setting away from other users of the loaded material.
    _text_Narration->material = Resources::Load<Material>("Material/UI/Text_Noise")->Clone();
    _text_Narration->material->SetFloat("_noiseDepth", 0.0025f);
}

void IntroductionBox::Active(bool v) {
    SetEnabled(v);
    UiRect& own = Owner().Require<UiRect>();
    own.anchoredPosition = {0, v ? 0 : own.Size().y};
}

void IntroductionBox::Update() {
    if (!updateTime) return;
    x += Time().DeltaTime();
    if (x <= kDaySeconds) return;
    x = std::fmod(x, kDaySeconds);
    // The caption is taken before the day advances, so the calendar runs one day ahead of the
    // screen.
    _text_TimeAndPlace->text = CalendarAndPlace::info();
    CalendarAndPlace::NewDay();
}

void IntroductionBox::StartFillText(std::vector<Text_str> lines, Callback callback) {
    StartRoutine(_thread, Narrate(std::move(lines), std::move(callback)));
}

Routine IntroductionBox::Narrate(std::vector<Text_str> lines, Callback callback) {
    co_await NextFrame();
    _text_Narration->text.clear();
    co_await Resize(size_Filling, kGrowSpeed);

    const RoutineHandle typing = StartRoutine(Extend_A::AutoFillText<IntroductionBox>(
        std::move(lines), RefTo(*this), _text_Narration, std::move(callback), true));
    for (; typing; co_await NextFrame()) FollowText();
    if (!_text_Narration->text.empty()) co_await Erase();
    co_await Resize(size_Normal, kShrinkSpeed);
}

Routine IntroductionBox::Erase() {
    std::string& text = _text_Narration->text;
    for (float due = 0; !text.empty(); co_await NextFrame()) {
        FollowText();
        due += Time().DeltaTime();
        while (due >= kEraseSeconds) {
            due -= kEraseSeconds;
            const std::u16string units = ToUtf16(text);
            // Three units go every 0.02 seconds, so a first frame of 0.05 seconds erases six and
            // carries 0.01. A text of 1500 units drops straight to 999.
            const int kept = std::clamp(static_cast<int>(units.size()) - kErasedAtOnce, 0, kLongestWhileErasing);
            text = ToUtf8(units.substr(0, kept));
        }
    }
}

Routine IntroductionBox::Resize(Vec2 size, float speed) {
    // The distance is fixed at the start, so both axes arrive together: a speed of 2 takes half a
    // second whatever the size.
    const Vec2 distance = glm::abs(size - rect->sizeDelta);
    for (; rect->sizeDelta != size; co_await NextFrame()) {
        const Vec2 step = distance * speed * Time().DeltaTime();
        Vec2& now = rect->sizeDelta;
        now = {MoveTowards(now.x, size.x, step.x), MoveTowards(now.y, size.y, step.y)};
    }
}

void IntroductionBox::FollowText() {
    float& height = rect->sizeDelta.y;
    height = MoveTowards(height, HeightForText(), size_Filling.y * kFollowSpeed * Time().DeltaTime());
}

void IntroductionBox::DisplayText(std::string value, float time) {
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = size_Filling;
    _text_Narration->text = std::move(value);
    // Needs the new text and the filling width in place, since the preferred height depends on
    // both.
    rect->sizeDelta.y = HeightForText();
    StartRoutine(_thread, WithdrawAfter(time));
}

Routine IntroductionBox::WithdrawAfter(float time) {
    co_await Seconds(time);
    rect->anchoredPosition = {0, size_Normal.y};
    _text_Narration->text.clear();
    rect->sizeDelta = size_Normal;
}

void IntroductionBox::Dismiss() {
    StopAllRoutines();
    updateTime = false;
    _text_Narration->text.clear();
    rect->sizeDelta = size_Normal;
    Active(false);
}

}  // namespace thornveil
