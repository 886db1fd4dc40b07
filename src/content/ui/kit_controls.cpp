/*
 * Assembles the controls that a player presses, drags or types in, from the pieces of the kit.
 * Each builder makes the object, adds its pictures and text, then adds the control and hands it
 * references to the parts that it moves or switches. Sliders and toggles share Row for their icon
 * and caption, and both kinds of button end in MakeButton.
 */
#include "content/ui/kit.hpp"

namespace thornveil::kit {

namespace {

constexpr float kCaptionSize = 42;
constexpr float kIconSize = 60;
constexpr float kIconGap = 16;
constexpr float kRowCaptionWidth = 290;

Button& MakeButton(Object& object, Action click) {
    auto& button = object.Add<Button>();
    // An empty action is allowed: the button then does nothing until a caller subscribes to
    // onClick, as BuildSpeedButton does.
    if (click) button.onClick.Subscribe(button, std::move(click));
    return button;
}

Object& Row(Object& parent, std::string name, const std::string& caption, std::string_view icon, const Place& place) {
    Object& row = Box(parent, std::move(name), place).Owner();
    Icon(row, icon, At(kLeft, {0, 0}, Vec2(kIconSize)), kMist);
    Label(row, caption, At(kLeft, {kIconSize + 24, 0}, {0, 0}), 40, kPaper, kLeft);
    return row;
}

}  // namespace

Button& TextButton(Object& parent, const std::string& caption, std::string_view icon, const Place& place,
                   Action click) {
    Object& object = Box(parent, caption, place).Owner();
    object.Add<Image>(Art("button"));
    Text& label = Label(object, caption, Fill(), kCaptionSize);
    if (!icon.empty()) {
        // Centres icon and caption as one group. With a caption 200 wide, it moves right by 38 and
        // spans -62 to 138; the icon's middle is at -108, so it spans -138 to -78 and leaves the
        // gap of 16.
        label.Rectangle().anchoredPosition.x = (kIconSize + kIconGap) / 2;
        Icon(object, icon, At(kCentre, {-(label.PreferredWidth() + kIconGap) / 2, 0}, Vec2(kIconSize)));
    }
    return MakeButton(object, std::move(click));
}

Button& Gilded(Button& button) {
    // Recolours whatever hangs from the button, so each child must have a Graphic. A text button's
    // background is on the button itself and keeps its colour.
    for (Object* child : button.Owner().Children()) child->Require<Graphic>().color = kGold;
    return button;
}

Button& RoundButton(Object& parent, std::string name, std::string_view icon, const Place& place, Action click) {
    Object& object = Box(parent, std::move(name), place).Owner();
    Brush(object, "wash", Fill(Vec2(8)));
    Brush(object, "ring", Fill(Vec2(8)), kPaper.WithAlpha(0.85f));
    // A quarter of the size as margin on each side: a button of 120 gets an icon of 60. The place
    // must therefore give a real size, not a stretch.
    Icon(object, icon, Fill(place.size * 0.25f));
    return MakeButton(object, std::move(click));
}

Slider& SliderRow(Object& parent, const std::string& caption, std::string_view icon, const Place& place) {
    Object& row = Row(parent, caption + " row", caption, icon, place);
    // The row has its own name, so that the bare caption is left for the slider's object.
    Object& object = Box(row, caption, {kBottomLeft, kTopRight, kRight, {0, 0}, {-kRowCaptionWidth, 0}}).Owner();
    // Ends 32 units short on both sides, which leaves room for half of the 60-wide handle at
    // either extreme.
    Object& track = Brush(object, "bar", {kLeft, kRight, kCentre, {0, 0}, {-64, 16}}, kSlate).Owner();

    auto& slider = object.Add<Slider>();
    slider.fill = RefTo(Brush(track, "bar", Fill(), kGold).Rectangle());
    slider.handle = RefTo(Brush(track, "diamond", Around(kLeft, {0, 0}, Vec2(60)), kPaper).Rectangle());
    // Comes after fill and handle are set, so that the slider has both when it takes its first
    // value.
    slider.SetValue(0);
    return slider;
}

Toggle& ToggleRow(Object& parent, const std::string& caption, std::string_view icon, const Place& place) {
    Object& row = Row(parent, caption, caption, icon, place);
    Object& box = Brush(row, "frame", At(kRight, {-16, 0}, Vec2(68)), kMist).Owner();
    // Sits on the row and not on the box, so that the caption belongs to the control too.
    auto& toggle = row.Add<Toggle>();
    toggle.checkmark = RefTo(Icon(box, "check", Fill(Vec2(-4)), kGold).Owner());
    toggle.SetOn(false);
    return toggle;
}

InputField& Field(Object& parent, std::string name, std::string hint, const Place& place) {
    Object& object = Box(parent, std::move(name), place).Owner();
    object.Add<Image>(Art("patch"), kSlate.WithAlpha(0.6f));
    UiRect& window = Box(object, "Window", Fill({24, 0}));
    window.clips = true;

    auto& field = object.Add<InputField>();
    field.placeholder =
        RefTo(Label(window.Owner(), std::move(hint), Fill({4, 0}), 36, kMist.WithAlpha(0.5f), kLeft).Owner());
    field.label = RefTo(Label(window.Owner(), "", Fill({4, 0}), 36, kPaper, kLeft));
    // Typed text shows as it is, not read as markup.
    field.label->richText = false;
    field.caret = RefTo(Box(field.label->Owner(), "Caret", At(kLeft, {0, 0}, {3, 44})));
    field.caret->Owner().Add<Image>(Sprite(), kGold);
    return field;
}

ScrollView& Scroller(Object& parent, std::string name, const Place& place) {
    Object& object = Box(parent, std::move(name), place).Owner();
    auto& view = object.Add<ScrollView>();
    view.content = RefTo(Box(object, "Content", {kTopLeft, kTopRight, kTop, {0, 0}, {0, 0}}));
    return view;
}

}  // namespace thornveil::kit
