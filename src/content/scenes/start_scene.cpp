/*
 * Builds the start canvas and two stages that both begin switched off: the statement with its
 * night sky, and the object that carries GameStart. StartClass, on the canvas, holds references to
 * both stages and to the statement's frame and text, and the two buttons call back into it.
 */
#include "content/scenes/start_scene.hpp"

#include "content/ui/kit.hpp"
#include "content/ui/platform_screens.hpp"
#include "engine/scene/resources.hpp"
#include "game/startup/game_start.hpp"
#include "game/startup/start_class.hpp"

namespace thornveil {

namespace {

using namespace kit;

std::string ReadStatement() {
    std::string statement;
    for (const Json& paragraph : Resources::ReadJson("Texts/Privacy").Items()) {
        // The separator goes in only once there is text, so "A" and "B" give "A", a blank line and
        // "B", with no gap at either end.
        statement += (statement.empty() ? "" : "\n\n") + paragraph.As<std::string>();
    }
    return statement;
}

/// The camp's far distance, flat: the camp itself is for those who have accepted.
void BuildNightSky(Object& parent) {
    const auto add = [&parent](const std::string& picture, const Place& place) {
        // `picture` names both the new object and its file under art/camp/.
        Box(parent, picture, place).Owner().Add<Image>(Sprite::FromFile("art/camp/" + picture));
    };
    add("sky", Fill());
    add("peaks", At(kBottom, {0, 0}, {3400, 520}));
    Veil(parent, "Dusk", 0.5f);
    add("moon", Around(kTop, {640, -140}, {840, 280}));
}

/// The panel and its buttons hang on the text's frame, so they follow when that is fitted to the text.
void BuildStatement(StartClass& start, Object& parent) {
    start.rect = RefTo(Box(parent, "Frame", At(kCentre, {0, -100}, {0, 0})));
    Object& frame = start.rect->Owner();
    Object& panel = Panel(frame, "Panel", {kBottomLeft, kTopRight, kCentre, {0, 48}, {170, 254}});
    Heading(panel, "Your privacy");
    start.text = RefTo(Paragraph(frame, ReadStatement(), Fill(), 32));
    start.text->lineSpacing = 1.25f;
    Brush(panel, "logo", Around(kTop, {0, 108}, {602, 258}));

    const Vec2 size{380, kTouchSize};
    TextButton(panel, "Decline", "close", Around(kBottom, {-220, -76}, size), StartClass::PressCancel);
    // `start` is held by reference, which holds good because it sits on the canvas that this
    // button is built under.
    Gilded(TextButton(panel, "Accept", "check", Around(kBottom, {220, -76}, size), [&start] { start.PressEnter(); }));
}

}  // namespace

void BuildStartScene() {
    BuildToast();
    Object& canvas = NewScreenCanvas("Start Canvas").Owner();
    Veil(canvas, "Dark", 1);

    auto& start = canvas.Add<StartClass>();
    start.隐私声明 = RefTo(Box(canvas, "隐私声明", Fill()).Owner());
    start.隐私声明->SetActive(false);
    BuildNightSky(*start.隐私声明);
    BuildStatement(start, *start.隐私声明);

    start.TapADN = RefTo(NewObject("TapADN"));
    // Switched off before GameStart is added, so that the component does not join an active
    // object.
    start.TapADN->SetActive(false);
    start.TapADN->Add<GameStart>();
}

}  // namespace thornveil
