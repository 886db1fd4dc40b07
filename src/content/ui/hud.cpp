/*
 * Builds the fight display in code: the main canvas, health bars for the hero and the opponents,
 * the hero's endurance bar, and a template for a small endurance gauge in the world. BuildHud
 * makes the canvas first, hangs two hidden panels from it, fills the Combat one, and keeps
 * references to both in the Main_Canvas. Other builders find their parents there, so BuildHud has
 * to run before them.
 */
#include "content/ui/hud.hpp"

#include "content/ui/kit.hpp"
#include "game/hud/reduce_ani.hpp"
#include "game/hud/ui_endurance.hpp"
#include "game/hud/ui_player_endurance.hpp"

namespace thornveil {

namespace {

using namespace kit;

constexpr int kOpponentBars = 2;
constexpr float kTroughHeight = 50;
constexpr float kBarInset = 50;  // from the end of its frame
constexpr Color kBlood = Color::FromHex(0xd23b30);

// The height must match the one that the place gives, as the borders are fitted to it; the hero's
// trough passes 34 twice.
Image& Gauge(Object& parent, std::string_view art, const Place& place, Color color, float height) {
    Image& image = Brush(parent, art, place, color);
    FitBorders(image.Owner(), height);
    return image;
}

Template ChipTemplate(Color color) {
    // Asks for the picture while the bar is being built, before the lambda that draws with it
    // runs.
    Art("slash");
    return {"Chip", [color](Object& root) {
                PlaceObject(root, At(kLeft, {0, 0}, {0, 0}));
                auto& chip = root.Add<ReduceAni>();
                chip._image_Base = RefTo(root.Add<Image>(Sprite(), kClear));
                // Both references name one Image, so a change made through either shows in the
                // other.
                chip._image_SubMask = chip._image_Blood = RefTo(Brush(root, "bar", Fill()));
                chip._image_Sprite = RefTo(Brush(root, "slash", At(kLeft, {0, 0}, {22, 0})));
                chip._image_Sprite->Owner().SetLocalEuler({0, 0, -14});
                chip.watiTime = 0.35f;
                chip.aniTime = 0.07f;
                chip.speed = 110;
                chip.color = color;
            }};
}

BloodStrip& BuildHealthBar(Object& panel, const Place& place, bool up, Color color, Color chipColor) {
    Image& frame = Gauge(panel, "trough", place, kWhite, kTroughHeight);
    Object& object = Box(frame.Owner(), "BloodStrip", At(up ? kLeft : kRight, {kBarInset, 2}, {0, 0})).Owner();
    auto& strip = object.Add<BloodStrip>();
    strip.up = up;
    strip._reduce = ChipTemplate(chipColor);
    strip._objcet_Base = RefTo(Box(object, "Base", At(kLeft, {0, 0}, {0, 0})));
    strip._objcet_Blood =
        RefTo(Brush(strip._objcet_Base->Owner(), "bar", At(kLeft, {0, 0}, {0, 0}), color).Rectangle());
    // Cap is anchored to the right end of the blood bar, so it moves along as that bar's width
    // changes.
    strip._objcet_Frames = {RefTo(frame.Rectangle()),
                            RefTo(Box(strip._objcet_Blood->Owner(), "Cap", At(kRight, {0, 0}, {0, 0})))};
    // Only the image goes off, not its object, so the strip below it can still be activated by
    // itself.
    frame.SetEnabled(false);
    object.SetActive(false);
    return strip;
}

void BuildHeroEndurance(Object& panel) {
    Object& trough = Gauge(panel, "trough", At(kTopLeft, {44, -90}, {500, 34}), kWhite, 34).Owner();
    // Stretches with the trough: of its 500 units the fill gets 500 - 52 = 448, with 26 free at
    // each end.
    const Place fill{kLeft, kRight, kLeft, {26, 1}, {-52, 16}};
    auto& bar = trough.Add<UI_PlayerEndurance>();
    bar.locking = RefTo(Gauge(trough, "bar", fill, kMist.WithAlpha(0.3f), 16).Owner());
    bar.UI_STR = RefTo(Gauge(trough, "bar", fill, kGold, 16));
    bar.strength = RefTo(bar.UI_STR->Owner());
    bar.default_ = kGold;
    bar.warning = kBlood;
}

/// A panel over the whole screen that starts turned edge on.
Object& TurnedAway(Object& canvas, std::string name) {
    Object& panel = Box(canvas, std::move(name), Fill()).Owner();
    // Whoever shows the panel has to turn it back as well as activate it.
    panel.SetLocalEuler({90, 0, 0});
    panel.SetActive(false);
    return panel;
}

}  // namespace

Main_Canvas& BuildHud() {
    NewWorldCanvas("SceneCanvas", 10);

    Object& canvas = NewScreenCanvas("Main Canvas").Owner();
    canvas.Add<AudioSource>();
    auto& hud = canvas.Add<Main_Canvas>();
    hud._audioClips = LoadClips({"sound/ui/forewarning", "sound/ui/click", "sound/ui/dialogue"});

    Object& combat = *(hud.parent_Combat = RefTo(TurnedAway(canvas, "Combat")));
    hud._bloodStrip_Player =
        RefTo(BuildHealthBar(combat, At(kTopLeft, {30, -38}, {700, kTroughHeight}), true, kPaper, kBlood));
    BuildHeroEndurance(combat);
    for (int i = 0; i < kOpponentBars; ++i) {
        // The first bar spans 4 to 54 from the bottom and the second 50 to 100, so they overlap by
        // 4.
        const Place place = At(kBottom, {0, 4 + 46 * i}, {0, kTroughHeight});
        hud.bloodStrips.emplace_back(BuildHealthBar(combat, place, false, kRed, kPaper));
    }

    hud.parent_Joystick = RefTo(TurnedAway(canvas, "Controls"));
    return hud;
}

void AddEnduranceBarTemplate() {
    AddTemplate("UI/UI_Endurance", [](Object& root) {
        // Laid out in hundredths of a world unit.
        constexpr float kHeadroom = 25;  // for the tallest helmet
        PlaceObject(root, At(kCentre, {0, 10000}, {0, 0}));
        // Shrinks the children but not the root's own position: the 118 by 12 backing comes out
        // 1.18 by 0.12.
        root.SetLocalScale(Vec3(0.01f));
        Gauge(root, "bar", At(kCentre, {0, kHeadroom}, {118, 12}), kInk.WithAlpha(0.85f), 12);

        auto& bar = root.Add<UI_Endurance>();
        bar.change = RefTo(Gauge(root, "bar", At(kCentre, {0, kHeadroom}, {108, 7}), kPaper, 7));
        // Starts with no width, and grows from the middle to both sides as x rises to 1.
        bar.change->Owner().SetLocalScale({0, 1, 1});
        bar.normal = kPaper;
        bar.middle = kGold;
        bar.criticality = Color::FromHex(0xff6a1f);
        bar.max = Color::FromHex(0xff2d24);
    });
}

}  // namespace thornveil
