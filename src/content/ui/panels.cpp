/*
 * Builds the screens that lie over the fight: the speed button, narration, tutorial, prompt and
 * input dialog, and the window that lists the skills. Each builder creates the objects, adds the
 * component that runs them, and gives it references to its rectangle and texts. Button and field
 * events are passed on to that component's methods. BuildPanels stores the tutorial, prompt and
 * dialog in the Main_Canvas, whereas the skill window is returned to the caller.
 */
#include "content/ui/panels.hpp"

#include "content/ui/kit.hpp"
#include "engine/scene/resources.hpp"
#include "game/hud/prompt_box.hpp"
#include "game/hud/time_speedup.hpp"
#include "game/hud/ui_input.hpp"
#include "game/hud/ui_tutorials.hpp"
#include "game/text/introduction_box.hpp"

namespace thornveil {

namespace {

using namespace kit;

constexpr float kNarrationTopMargin = 14;
constexpr Color kPanelBottom = Color::FromHex(0x0c111b);  // where a panel's wash ends

void BuildSpeedButton(Object& canvas) {
    // Made without an action, because the component that answers the press is added to the
    // button's own object afterwards.
    Button& button = RoundButton(canvas, "Speed", "fast", At(kTopRight, {-20, -140}, Vec2(kTouchSize)), nullptr);
    auto& speedup = button.Owner().Add<TimeSpeedup>();
    speedup.tran = RefTo(button.Owner().FindChild("icons/fast"));
    button.onClick.Subscribe(speedup, [&speedup] { speedup.PressDown(); });
}

void BuildNarrationBox(Object& canvas) {
    const Vec2 atRest{720, 140};
    Object& object = Box(canvas, "Narration", At(kTop, {0, 0}, atRest)).Owner();
    // A little below the top of the screen, so that its corners show whole.
    Brush(object, "panel", {kBottomLeft, kTopRight, kBottom, {0, 0}, {0, -kNarrationTopMargin}});
    Brush(object, "line", {kTopLeft, kTopRight, kCentre, {0, -86}, {-200, 8}}, kGold.WithAlpha(0.8f));

    auto& box = object.Add<IntroductionBox>();
    box.rect = RefTo(object.Get<UiRect>());
    // The same size that the object was placed with, so the box starts out in its normal state.
    box.size_Normal = atRest;
    box.size_Filling = {1160, 176};
    box._text_TimeAndPlace = RefTo(Label(object, "", Around(kTop, {0, -48}, {0, 0}), 38, kGold));
    // Wider than the box at rest, but within the filling size: 1160 - 980 leaves 90 on each side.
    box._text_Narration = RefTo(Paragraph(object, "", At(kTop, {0, -110}, {980, 0}), 34));
    box._text_Narration->richText = false;
    Resources::Load<Material>("Material/UI/Text_Noise");
}

UI_Tutorials& BuildTutorialPanel(Object& canvas) {
    // Between the bars at the top and the fighters, who stand high on the screen, and higher still on a 4:3 one.
    UiRect& rect = Brush(canvas, "stroke", At(kTop, {0, -130}, {0, 150}), kInk.WithAlpha(0.92f)).Rectangle();
    Object& object = rect.Owner();
    // Replaces the name "stroke", which Brush took from the picture.
    object.name = "Tutorial";
    object.SetActive(false);
    auto& panel = object.Add<UI_Tutorials>();
    panel._mainRect = RefTo(rect);
    panel._text_Main = RefTo(Label(object, "", At(kCentre, {0, 20}, {0, 0}), 44));
    // The main line is shown literally; the line below it keeps its default handling of markup.
    panel._text_Main->richText = false;
    panel._text_Sub = RefTo(Label(object, "", At(kCentre, {0, -30}, {0, 0}), 30, kGold));
    panel.offset = 420;
    return panel;
}

PromptBox& BuildPromptBox(Object& canvas) {
    Object& object = Panel(canvas, "Prompt", At(kBottom, {0, 14}, {0, 210}));
    object.SetActive(false);
    auto& prompt = object.Add<PromptBox>();
    prompt.rect = RefTo(object.Get<UiRect>());
    prompt.text = RefTo(Label(object, "", Fill(), 42));
    prompt.offset = 420;

    const Place left = At(kLeft, {62, 0}, Vec2(kTouchSize));
    // Where the cancel button would be, a notice has an ornament.
    Brush(object, "diamond", Around(kLeft, {122, 0}, Vec2(36)), kGold);
    Object& cancel = RoundButton(object, "No", "close", left, [&prompt] { prompt.PressDown(false); }).Owner();
    // Added last but moved to the back of the button, behind its ring and icon. Button and
    // ornament share a middle, 62 + 60 = 122 from the left, so the disc, 120 - 32 = 88 wide,
    // covers the 36-wide diamond whenever the button shows.
    Brush(cancel, "disc", Fill(Vec2(16)), kInk).Owner().SetSiblingIndex(0);
    prompt.取消键 = RefTo(cancel);
    Gilded(RoundButton(object, "Yes", "check", At(kRight, {-62, 0}, Vec2(kTouchSize)),
                       [&prompt] { prompt.PressDown(true); }));
    return prompt;
}

UI_Input& BuildInputDialog(Object& canvas) {
    Object& object = Veil(canvas, "Input dialog");
    object.SetActive(false);
    Object& panel = Panel(object, "Input panel", At(kCentre, {0, 130}, {0, 530}));
    auto& dialog = object.Add<UI_Input>();
    // The panel's rectangle, not the veil's: the veil is the object that is switched on and off,
    // and it goes on covering the whole canvas.
    dialog._mainRect = RefTo(panel.Get<UiRect>());
    dialog._text_Title = RefTo(Heading(panel, ""));
    dialog.offset = 380;

    InputField& field = Field(panel, "Answer", "", {kTopLeft, kTopRight, kTop, {0, -184}, {-180, kTouchSize}});
    field.onValueChanged.Subscribe(dialog, [&dialog](const std::string&) { dialog.SetInputField(); });
    field.onSubmit.Subscribe(dialog, [&dialog](const std::string&) {
        // Submitting from the field does the same as the button, but only while the button is
        // active, so it cannot get past a hidden Confirm. The reference is set further down,
        // before a player can submit anything.
        if (dialog._confirm->IsActive()) dialog.PressDownComfirm();
    });
    dialog.inputField = RefTo(field);
    // The dialog shares the field's own label and placeholder instead of having texts of its own.
    dialog._text_Main = field.label;
    dialog._text_Prompt = RefTo(field.placeholder->Get<Text>());
    dialog._confirm =
        RefTo(Gilded(TextButton(panel, "Confirm", "check", At(kBottom, {0, 72}, {390, kTouchSize}), [&dialog] {
                  dialog.PressDownComfirm();
              })).Owner());
    return dialog;
}

void BuildSkillRow(Object& root) {
    PlaceObject(root, At(kTopLeft, {0, 0}, {0, 104}));
    // BuildSkillWindow passes the names "Title" and "Details" to the list along with this builder,
    // so a rename has to be made in both places.
    Object& rule = Box(root, "Title", At(kTopLeft, {0, -58}, {0, 0})).Owner();
    rule.Add<Image>(Sprite(), kGold.WithAlpha(0.6f));
    Label(rule, "", At(kBottomLeft, {0, 4}, {0, 0}), 38, kGold, kBottomLeft);
    Paragraph(root, "", At(kTopLeft, {0, -70}, {940, 0}), 31).Owner().name = "Details";
}

}  // namespace

// The order is the stacking order: the input dialog comes last, so its veil covers the other four.
void BuildPanels(Main_Canvas& hud) {
    BuildSpeedButton(hud.Owner());
    BuildNarrationBox(hud.Owner());
    hud._tutorials = RefTo(BuildTutorialPanel(hud.Owner()));
    hud._prompt = RefTo(BuildPromptBox(hud.Owner()));
    hud._input = RefTo(BuildInputDialog(hud.Owner()));
}

UI_SkillWindow& BuildSkillWindow(Main_Canvas& hud) {
    Object& object = Veil(hud.Owner(), "Skill window");
    object.SetActive(false);
    Object& panel = Panel(object, "Skill panel", At(kCentre, {0, 0}, {1160, 980}));
    Heading(panel, "Arts of the sword");
    // Hides the window without destroying it, so it can be activated again with its list intact.
    TextButton(panel, "Close", "close", At(kBottom, {0, 66}, {390, kTouchSize}), [&object] {
        Hud::PlayUiTight();
        object.SetActive(false);
    });

    auto& window = object.Add<UI_SkillWindow>();
    window._canvas = RefTo(object.Add<Canvas>());
    // Ends 164 + 620 = 784 below the panel's top, 10 above the button, whose upper edge is at 980
    // - 66 - 120 = 794.
    const ScrollView& list = Scroller(panel, "Skills", At(kTop, {0, -164}, {950, 620}));
    // The list goes on below its last visible line, and fades out well above the button, so that nothing seems cut.
    Brush(list.Owner(), "fade", {kBottomLeft, kBottomRight, kBottom, {0, 0}, {0, 80}}, kPanelBottom);
    window.subItem = {{"Skill", BuildSkillRow}, list.content, "Title", "Details"};
    // Each entry is an array with the title first and the details second; the file's order becomes
    // the order of the values.
    for (const Json& skill : Resources::ReadJson("Texts/Skills").Items()) {
        window.values.push_back({skill[0].As<std::string>(), skill[1].As<std::string>()});
    }
    // Needs subItem and the values, so it comes after both.
    window.InstantiationValues();
    return window;
}

}  // namespace thornveil
