/*
 * Builds the training screen as children of one `UI_Training` object, and hands each part to the
 * field through which the game code reaches it. `BuildTrainingScreen` makes that object first,
 * since the builders all hang their parts on it. Buttons call back into the same `UI_Training`.
 * The board of moves is the exception: it goes to the `TrainingGround`, though it lies under the
 * training object too.
 */
#include "content/ui/training_screen.hpp"

#include "content/effects/buff_effects.hpp"
#include "content/ui/kit.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

namespace {

using namespace kit;

const Vec2 kOptionSize{200, 184};

void BuildModeButtons(UI_Training& training) {
    Object& row = Box(training.Owner(), "Modes", At(kTop, {0, -16}, {0, kTouchSize})).Owner();
    const auto add = [&](const char* caption, const char* icon, float x, bool endless) -> Object& {
        const Place place = At(kCentre, {x, 0}, {380, kTouchSize});
        // The action runs long after this function has returned, so it takes `endless` by value,
        // while `training` is the component that the button stands under.
        return TextButton(row, caption, icon, place, [&training, endless] { training.ModeSwitch(endless); }).Owner();
    };
    // Centres at -190 and 190 with a width of 380 make the two buttons meet exactly in the middle
    // of the row.
    training._duelButton = RefTo(add("Duel", "duel", -190, false));
    training._endLessButton = RefTo(add("Endless", "endless", 190, true));
}

/// A bust on a pale moon, so that a dark fighter reads on ink.
Image& Portrait(Object& parent, const Place& place) {
    Object& moon = Brush(parent, "disc", place, kMist).Owner();
    // The margin grows with the moon: a size of 126 gives 5.04, and 156 gives 6.24.
    return Box(moon, "Portrait", Fill(place.size * 0.04f)).Owner().Add<Image>();
}

void BuildOption(Object& root) {
    PlaceObject(root, Around(kLeft, {0, 0}, kOptionSize));
    root.Add<Button>();
    Portrait(root, At(kTop, {0, -10}, Vec2(126)));
    Object& chosen = Brush(root, "ring", At(kTop, {0, 0}, Vec2(146)), kGold).Owner();
    // The name comes from the constant in `UI_RoleChoices`, so a change there carries over to the
    // mark built here.
    chosen.name = UI_RoleChoices::chosen_Mark;
    chosen.SetActive(false);
    Label(root, "", Around(kBottom, {0, 28}, {0, 0}), 30).Owner().name = "Name";
}

void BuildOpponentList(UI_Training& training) {
    UI_RoleChoices& list = training.enemy_Selectors;
    // Set before the box is made, because the box takes its size from this same field.
    list.linkSizeDelta = {700, kOptionSize.y};
    list.link = RefTo(Box(training.Owner(), "Opponents", At(kTop, {0, -142}, list.linkSizeDelta)));
    list.root = RefTo(list.link->Owner());
    list.option = {"Option", BuildOption};
    list.root->Add<Button>().onClick.Subscribe(training, [&training] { training.SwitchingState(); });
    // Its ends stay clear of the buttons at the top right, on a screen as narrow as 4:3.
    Brush(*list.root, "stroke", Fill({-60, -30}), kInk.WithAlpha(0.9f));

    list.label = RefTo(Label(*list.root, "", Fill(), 54));
    list.label->Rectangle().anchoredPosition.x = 60;
    // The portrait and the chevron are children of the label's object, so they share its shift of
    // 60 and belong to the folded look of the list as one piece.
    Object& folded = list.label->Owner();
    list.portrait = RefTo(Portrait(folded, At(kLeft, {16, 0}, Vec2(156))));
    Icon(folded, "chevron", At(kRight, {-64, 0}, Vec2(52)), kGold);
}

void BuildStartButtons(UI_Training& training) {
    Object& row = Box(training.Owner(), "Start", Fill()).Owner();
    Gilded(
        TextButton(row, "Fight", "attack", At(kBottom, {0, 40}, {480, 150}), [&training] { training.StartAttack(); }));
    TextButton(row, "Leave", "exit", At(kBottomLeft, {30, 54}, {320, kTouchSize}), [&training] { training.Exit(); });
}

Object& BuildCourse(Object& parent) {
    constexpr float kRowHeight = 47;
    // Each entry is a pair of texts, the gold one on the left of the row and its explanation on
    // the right.
    const std::vector<Json> moves = Resources::ReadJson("Texts/Course").Items();
    // Narrow enough to leave both fighters' blades clear of it on a 4:3 screen.
    const Vec2 size{900, kRowHeight * static_cast<float>(moves.size()) + 104};
    Object& board = Panel(parent, "Course", At(kTop, {0, -342}, size));
    // Ten moves make a board 574 high, with rows from -76 down to -499. That leaves 75 under the
    // last row, about as much as above the first, for any number of moves.
    float y = -76;
    for (const Json& move : moves) {
        // This text ends at 168 and the next starts at 198, so a gap of 30 runs straight down the
        // board whatever the lengths.
        Label(board, move[0].As<std::string>(), Around(kTopLeft, {168, y}, {0, 0}), 29, kGold, kRight);
        Label(board, move[1].As<std::string>(), Around(kTopLeft, {198, y}, {0, 0}), 27, kPaper, kLeft);
        y -= kRowHeight;
    }
    board.SetActive(false);
    return board;
}

void BuildCountdown(UI_Training& training) {
    // Over the fighters' heads, which stand high on the screen.
    training.countObject = RefTo(Brush(training.Owner(), "bar", At(kTop, {0, -270}, {400, 14}), kGold).Rectangle());
    Object& blot =
        Brush(training.countObject->Owner(), "disc", At(kCentre, {0, 140}, Vec2(220)), kInk.WithAlpha(0.85f)).Owner();
    Brush(blot, "ring", Fill(Vec2(-6)), kPaper);
    Label(blot, "", Fill(), 140);
}

void BuildResultPanel(UI_Training& training) {
    Object& panel = Veil(training.Owner(), "Result", 0.4f);
    Object& banner = Brush(panel, "stroke", At(kCentre, {0, 130}, {1360, 330}), kInk.WithAlpha(0.94f)).Owner();
    Brush(banner, "line", At(kCentre, {0, -56}, {720, 10}), kGold);
    training.text_A = RefTo(Label(banner, "", At(kCentre, {0, 32}, {0, 0}), 124));
    Label(banner, "Tap to go on", At(kCentre, {0, -94}, {0, 0}), 34, kMist);

    training.比较面板 = RefTo(panel);
    // A copy for this panel alone, so that changing it leaves the loaded material as it was.
    training.material = Resources::Load<Material>("Material/UI/Fading")->Clone();
    // Has to come after the last child is added: a graphic made later would keep its own material
    // and not change with the rest.
    for (Graphic* graphic : panel.GetAllInChildren<Graphic>()) graphic->material = training.material;
    training.时间_显示比较面板 = 0.6f;
    training.时间_隐藏比较面板 = 0.3f;
}

}  // namespace

UI_Training& BuildTrainingScreen(Main_Canvas& hud, TrainingGround& ground) {
    auto& training = Box(hud.Owner(), "Training", Fill()).Owner().Add<UI_Training>();
    hud._training = RefTo(training);
    BuildModeButtons(training);
    BuildOpponentList(training);
    BuildStartButtons(training);
    ground._course = RefTo(BuildCourse(training.Owner()));
    BuildCountdown(training);
    BuildResultPanel(training);
    training.buffChoice.spriteEffects = BuffSigns();
    return training;
}

}  // namespace thornveil
