/*
 * Builds the test scene and its menu. A constant table of columns pairs each caption with a
 * script, and a press passes that script to TestGround::Open, which runs it. The ground is made
 * before the menu and the back button, because their callbacks hold a reference to it; the
 * finished widgets are then handed to the ground through its fields.
 */
#include "content/scenes/test_scene/test_scene.hpp"

#include "content/camp/cages.hpp"
#include "content/effects/buff_effects.hpp"
#include "content/scenes/stage.hpp"
#include "content/scenes/test_scene/exhibits.hpp"
#include "content/scenes/test_scene/test_ground.hpp"
#include "content/ui/hud.hpp"
#include "content/ui/kit.hpp"
#include "content/ui/panels.hpp"
#include "content/ui/settings_menu.hpp"
#include "game/startup/game_start.hpp"

namespace thornveil {

namespace {

using namespace kit;
using namespace exhibits;

constexpr float kColumnWidth = 310;
constexpr bool kModal = true;

// A script left without the third value is not modal, and so can be left by the back button.
struct MenuItem {
    const char* caption;
    Exhibit::Script script;
    bool modal = false;
};

struct Column {
    const char* title;
    const char* icon;
    std::vector<MenuItem> items;
};

// clang-format off
const std::array kColumns{
    Column{"Words", "scroll", {{"Quarrel", Quarrel}, {"Banter", Banter},
                                {"Rewriting", Rewriting}, {"Your name", NameInput, kModal}}},
    Column{"Sword", "attack", {{"Twins", Twins}, {"Two strikes", TwoStrikes, kModal},
                                {"Sword arts", SwordArts, kModal}, {"Lesson", Lesson}}},
    Column{"World", "hat", {{"Props", Props}, {"Companion", Companion},
                             {"Camera", CameraMoves}, {"Tools", Tools}}},
    Column{"Adverts", "fast", {{"Splash", Splash, kModal}, {"Video", RewardVideo, kModal},
                                {"Paid cards", CardsForAdvert, kModal}, {"Free cards", FreeCards, kModal}}},
};
// clang-format on

void BuildColumn(Object& panel, const Column& column, float x, TestGround& ground) {
    Object& box = Box(panel, column.title, At(kTop, {x, -166}, {kColumnWidth, 70})).Owner();
    const float titleWidth = Label(box, column.title, At(kCentre, {30, 0}, {0, 0}), 36, kGold).PreferredWidth();
    // Icon and title are centred as a pair. For a title 100 wide, the text runs from -20 to 80 and
    // the icon, 46 wide about -54, from -77 to -31, which leaves a gap of 11.
    Icon(box, column.icon, At(kCentre, {-titleWidth / 2 - 4, 0}, Vec2(46)), kGold);

    float y = -70;
    for (const MenuItem& item : column.items) {
        // Holding the item by reference works because it lives in kColumns, which lasts as long as
        // the program. A column built on the stack would leave the callback dangling.
        TextButton(box, item.caption, "", At(kTop, {0, y}, {kColumnWidth, kTouchSize}), [&ground, &item] {
            Hud::PlayUiTight();
            ground.Open(item.script, item.modal);
        });
        y -= kTouchSize;
    }
}

Object& BuildMenu(Object& canvas, TestGround& ground) {
    Object& panel = Panel(canvas, "Exhibits", At(kCentre, {0, -10}, {1400, 940}));
    Heading(panel, "Test scene");
    // Centres the row of columns: four of them give -310 * 3 / 2 = -465, then -155, 155 and 465.
    // The exchange passes on the old x and moves it one column to the right.
    float x = -kColumnWidth * (kColumns.size() - 1) / 2;
    for (const Column& column : kColumns) BuildColumn(panel, column, std::exchange(x, x + kColumnWidth), ground);
    Gilded(TextButton(panel, "Back to the game", "exit", At(kBottom, {0, 72}, {600, kTouchSize}),
                      [] { Engine::Current().LoadScene(GameStart::kGameScene); }));
    return panel;
}

Text& BuildCaption(Object& canvas) {
    Object& strip = Brush(canvas, "stroke", At(kTop, {0, -104}, {1180, 120}), kInk.WithAlpha(0.9f)).Owner();
    strip.SetActive(false);
    Text& caption = Label(strip, "", Fill(), 38);
    // A caption may carry the name that the player typed in NameInput, so markup is not to be read
    // in it.
    caption.richText = false;
    return caption;
}

}  // namespace

// The stage and the HUD come first: "Cages" is looked up among existing objects, and the caption,
// the menu and the back button hang from the HUD.
void BuildTestScene() {
    BuildStage();
    Main_Canvas& hud = BuildHud();
    auto& ground = NewObject("TestGround").Add<TestGround>();
    ground.cageParent = RefTo(FindObject("Cages"));
    ground.cageSprites = CageSprites();
    ground.caption = RefTo(BuildCaption(hud.Owner()));
    ground.menu = RefTo(BuildMenu(hud.Owner(), ground));
    // It is visible as built; TestGround::Start hides it by way of PlayLevelCover, and Open shows
    // it for exhibits that are not modal.
    ground.backButton =
        RefTo(RoundButton(hud.Owner(), "Back", "exit", At(kTopRight, {-20, -260}, Vec2(kTouchSize)), [&ground] {
                  Hud::PlayUiTight();
                  ground.Leave();
              }).Owner());
    BuildPanels(hud);
    BuildSettingsMenu(hud);
    LoadBuffEffects();
}

}  // namespace thornveil
