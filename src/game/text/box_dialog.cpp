/*
 * Shows a line of dialogue in a bubble that tracks an object in the world. Initialize parents the
 * bubble to the scene's canvas, measures the finished text, then lets two routines run side by
 * side: Follow moves and grows the box each frame, while the typewriter fills the label. Follow
 * reads the label's present size, so it needs no signal from the typing. A missing target, a
 * finished fade or an outside call all end in Dispose, which acts once.
 */
#include "game/text/box_dialog.hpp"

#include "engine/scene/template.hpp"
#include "game/hero/hud.hpp"
#include "game/text/utf16.hpp"

namespace thornveil {

namespace {

constexpr float kReadPerSecond = 17;  // characters
constexpr float kShortestReadSeconds = 2;
constexpr float kLongestReadSeconds = 6;
constexpr float kMargin = 0.1f;         // world units
constexpr float kGrowthPerSecond = 10;  // world units
constexpr float kRewriteSeconds = 0.05f;
constexpr std::string_view kScrambleSet = "!@#$%^&*()__`~";

}  // namespace

Box_Dialog& Box_Dialog::getBox() {
    return Instantiate(kTemplate).Require<Box_Dialog>();
}

Box_Dialog& Box_Dialog::GetBox(Color color, bool fixedTime) {
    Box_Dialog& box = getBox();
    box._text->color = color;
    box.fixedTime(fixedTime);
    return box;
}

UiRect& Box_Dialog::Parent() {
    const Object* canvas = FindObject("SceneCanvas");
    if (!canvas) throw Fault("A speech bubble needs the scene to have a \"SceneCanvas\"");
    return canvas->Require<UiRect>();
}

void Box_Dialog::Initialize(Text_str line, Ref<Object> target) {
    _text->text.clear();
    main = RefTo(Owner().Get<UiRect>());
    Owner().SetParent(&Parent().Owner());
    _target = target;
    _data = std::move(line);
    fillSpeed_ = Text_str::speed;
    Hud::UIEvent(kDialogueSound);
}

Box_Dialog& Box_Dialog::Initialize(Text_str line, Ref<Object> target, std::function<void(Box_Dialog&)> callback) {
    Initialize(std::move(line), target);
    const auto pieces = MethodAndTextData::StringExtract(_data.text);
    main->pivot = {0, 1};
    Measure(pieces);
    StartRoutine(Follow());
    // Follow disposes of the box when the target is already gone; then nothing is typed and the
    // callback is not called.
    if (disposedValue) return *this;

    StartRoutine(Extend_A::AutoFillText<Box_Dialog>(pieces, RefTo(*this), _text, [callback](Box_Dialog& box) {
        // Counts UTF-16 units: 51 give 3 seconds, 10 are raised to the shortest time and 200 cut
        // to the longest.
        const auto length = static_cast<float>(ToUtf16(box._text->text).size());
        box.delayTiem = std::clamp(length / kReadPerSecond, kShortestReadSeconds, kLongestReadSeconds);
        if (callback) callback(box);
    }));
    return *this;
}

float Box_Dialog::TextWidth() const {
    return std::min(_text->PreferredWidth(), _text->Rectangle().Size().x);
}

void Box_Dialog::Measure(const std::vector<MethodAndTextData>& pieces) {
    // The label must hold the whole text to report its final size; it is emptied again so that
    // typing starts from nothing.
    for (const MethodAndTextData& piece : pieces) _text->text += piece.text;
    const Vec3 scale = Owner().LocalScale() * _text->Owner().LocalScale();
    offset.x = -0.5f * TextWidth() * scale.x;
    offset.y = _text->PreferredHeight() * scale.y;
    _text->text.clear();
}

Routine Box_Dialog::Follow() {
    for (; _target; co_await NextFrame()) {
        main->SetWorldPosition(_target->Position() + deviation + offset);
        // Label units become world units: at a scale of 0.01, 300 by 40 asks for 3.1 by 0.5,
        // margin included. Unscaled time keeps the box growing while game time is slowed.
        const Vec2 wanted = Vec2(TextWidth(), _text->PreferredHeight()) * _text->Owner().LocalScale().x + kMargin;
        main->sizeDelta = MoveTowards(main->sizeDelta, wanted, kGrowthPerSecond * Time().UnscaledDeltaTime());
        if (updateOffset) offset = {-main->sizeDelta.x / 2, main->sizeDelta.y, 0};
    }
    Dispose();
}

Routine Box_Dialog::FadeAway(float delay, float seconds) {
    // The clamp also covers a zero duration: the division gives infinity and the fade takes a
    // tenth of a second.
    const float rate = std::clamp(1 / seconds, 0.01f, 10.0f);
    co_await Seconds(delay);
    for (float left = 1; left > 0; co_await NextFrame()) {
        const float step = rate * Time().DeltaTime();
        left = MoveTowards(left, 0.0f, step);
        for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) {
            graphic->color.a = MoveTowards(graphic->color.a, 0.0f, step);
        }
    }
    Dispose();
}

Routine Box_Dialog::Instruction(Text_str line, std::string ins) {
    if (ins != "替换") {
        Log::Exception("请检查指令: '{0}'", ins);
        co_return;
    }
    co_await Scramble();

    std::u16string shown = ToUtf16(_text->text);
    std::size_t position = 0;
    for (const MethodAndTextData& piece : MethodAndTextData::StringExtract(line.text)) {
        for (const char16_t unit : ToUtf16(piece.text)) {
            // At the end of the old text the replace covers nothing and appends, so a longer line
            // still fits.
            shown.replace(position++, 1, 1, unit);
            _text->text = ToUtf8(shown);
            co_await Seconds(kRewriteSeconds);
        }
        for (const auto& command : piece.methods) co_await RunTextCommand(command, RefTo(*this));
    }
}

Routine Box_Dialog::Scramble() {
    // One ASCII sign per UTF-16 unit keeps the length, so Instruction can overwrite by position.
    std::string noise(ToUtf16(_text->text).size(), ' ');
    for (int rounds = Rng().Range(5, 10); rounds > 0; --rounds) {
        for (char& sign : noise) sign = kScrambleSet[Rng().Range(0, static_cast<int>(kScrambleSet.size()))];
        _text->text = noise;
        co_await Seconds(Rng().Range(0.1f, 0.2f));
    }
}

void Box_Dialog::Dispose() {
    if (std::exchange(disposedValue, true)) return;
    _target = nullptr;
    Destroy(Owner());
    Owner().SetActive(false);
}

}  // namespace thornveil
