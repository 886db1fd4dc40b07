/*
 * Builds the touch controls: a joystick that floats within its zone, and four round buttons that
 * act as keys. The joystick's parts are plain widgets that MovingRocker receives by reference, and
 * each button gets an OnScreenButton bound to a letter. The result is one list, joystick first.
 */
#include "content/ui/controls.hpp"

#include "content/ui/kit.hpp"
#include "engine/ui/on_screen_button.hpp"
#include "game/hud/moving_rocker.hpp"

namespace thornveil {

namespace {

using namespace kit;

struct ActionButton {
    const char* name;
    const char* icon;
    char key;
    float diameter;
};

constexpr std::array<ActionButton, 4> kActionButtons{{
    {"Attack", "attack", 'X', 220},
    {"Dash", "dash", 'Z', 160},
    {"Guard", "guard", 'C', 176},
    {"Phantom", "phantom", 'A', 128},
}};

Object& BuildJoystick(Object& panel) {
    // Anchored from the bottom left corner to half the width and the full height, with no size of
    // its own: on a panel 1920 wide it covers the left 960, and it follows the panel.
    UiRect& zone = Box(panel, "Joystick", {kBottomLeft, {0.5f, 1}, kBottomLeft, {0, 0}, {0, 0}});
    const auto part = [&zone](const char* art, float size, Color color) -> UiRect& {
        return Brush(zone.Owner(), art, Around(kBottomLeft, {0, 0}, Vec2(size)), color).Rectangle();
    };
    auto& rocker = zone.Owner().Add<MovingRocker>();
    rocker._rectCanvas = RefTo(zone);
    // The disc itself is clear, but it carries the hint for the thumb.
    rocker._rect_Base = RefTo(part("disc", 400, kClear));
    rocker._rect_Original = RefTo(part("ring", 300, kPaper));
    rocker._rect_Target = RefTo(part("disc", 116, kPaper));
    // Hangs from the ring's centre by its left end and starts with no size, so that it can stretch
    // outwards from there.
    rocker._rect_Line =
        RefTo(Brush(rocker._rect_Original->Owner(), "line", {kCentre, kCentre, kLeft, {0, 0}, {0, 0}}).Rectangle());
    rocker.lineWidth = 14;
    rocker._rect_Original->tint.a = 0.55f;
    rocker._rect_Target->tint.a = 0.8f;

    // A floating joystick shows nothing until it is touched, so this marks where a thumb belongs.
    Icon(rocker._rect_Base->Owner(), "stick", At(kCentre, {0, -50}, Vec2(92)), kPaper.WithAlpha(0.4f));
    Label(rocker._rect_Base->Owner(), "←      →", At(kCentre, {0, -50}, {0, 0}), 50, kGold.WithAlpha(0.6f));
    return zone.Owner();
}

Object& BuildActionButton(Object& panel, const ActionButton& button) {
    const float size = button.diameter;
    Object& object = Brush(panel, "wash", Around(kBottomRight, {0, 0}, Vec2(size))).Owner();
    object.name = button.name;
    // The key's path takes the small letter, while the label shows the capital: 'X' - 'A' + 'a' is
    // 'x'.
    object.Add<OnScreenButton>(ControlPath(LetterKey(static_cast<char>(button.key - 'A' + 'a'))));
    Brush(object, "ring", Fill(), kPaper).Rectangle().tint.a = 0.75f;
    // Icon and letter scale with the button: at 220 the icon is about 101 wide and 20 above the
    // centre, and the letter 57 below it.
    Icon(object, button.icon, At(kCentre, {0, size * 0.09f}, Vec2(size * 0.46f)));
    Label(object, std::string(1, button.key), At(kCentre, {0, -size * 0.26f}, {0, 0}), 30, kGold);
    return object;
}

}  // namespace

// The places are saved in this order, so reordering kActionButtons would give the saved places to
// other controls.
std::vector<Ref<Object>> BuildControls(Object& panel) {
    std::vector<Ref<Object>> controls{RefTo(BuildJoystick(panel))};
    for (const ActionButton& button : kActionButtons) controls.push_back(RefTo(BuildActionButton(panel, button)));
    return controls;
}

}  // namespace thornveil
