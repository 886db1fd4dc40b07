/*
 * Registers the screen for choosing a card, as a template to be built by name. BuildScreen lays
 * out the still, the veil, the caption and the button, and gives them to the UI_CardBase component
 * through its fields. The cards are not built with it: the component receives BuildCard as a
 * nested template.
 */
#include "content/ui/card_screen.hpp"

#include "content/ui/kit.hpp"
#include "engine/scene/resources.hpp"
#include "game/buffs/cards/ui_card_base.hpp"

namespace thornveil {

namespace {

using namespace kit;

const Vec2 kCardSize{420, 760};
constexpr Color kDimmed{0.46f, 0.52f, 0.63f};
constexpr Color kSepia = Color::FromHex(0x231d1c);

void BuildCard(Object& root) {
    PlaceObject(root, At(kCentre, {0, 0}, kCardSize));
    root.Add<Button>();
    auto& card = root.Add<UI_SkillCard>();
    Brush(root, "cards/scroll", Fill(Vec2(-30)));
    // The picture, the name, the detail and the seal's text start empty, and the card component
    // gets a reference to each so that they can be filled in later.
    card._icon = RefTo(Box(root, "Icon", At(kTop, {0, -74}, {344, 310})).Owner().Add<Image>());
    card._name = RefTo(Label(root, "", Around(kTop, {0, -416}, {0, 0}), 70, kInk));
    card._detail = RefTo(Paragraph(root, "", At(kTop, {2, -488}, {322, 200}), 29, kSepia));
    card._detail->lineSpacing = 1.42f;
    Object& seal = Brush(root, "cards/seal", Around(kBottom, {0, 44}, {250, 76})).Owner();
    card._state = RefTo(Label(seal, "", Fill(), 38));
}

void BuildScreen(Object& root) {
    PlaceObject(root, Fill());
    auto& screen = root.Add<UI_CardBase>();
    screen._rawImage = RefTo(Box(root, "Still", Fill()).Owner().Add<Image>(Sprite(), kDimmed));
    // It has no picture yet, so it stays off rather than show as an empty dimmed sheet.
    screen._rawImage->SetEnabled(false);
    screen._rawImage->material = Resources::Load<Material>("Material/UI/Still");
    Veil(root, "Veil", 0);  // It only takes the presses; the still is dim already.

    Object& caption = Brush(root, "stroke", Around(kCentre, {0, -352}, {800, 112}), kInk.WithAlpha(0.85f)).Owner();
    Label(caption, "Choose one", Fill(), 46);
    // The button's own callback does nothing; what matters is the object, which is handed to the
    // screen.
    screen._getAllButton =
        RefTo(TextButton(root, "Take all", "scroll", At(kBottom, {0, 10}, {420, kTouchSize}), [] {}).Owner());

    for (const char* plant : {"cards/pine", "cards/bamboo", "cards/plum"}) screen.sprites.push_back(Art(plant));
    // A name and a builder, not an object, so no card exists until one is made from it.
    screen._skillCard = {"Card", BuildCard};
    screen.displayBasicsTime = 0.3f;
    screen.displayCardTime = 0.35f;
    screen.displayGetAllButtonTime = 0.3f;
    screen.spacingCards = 56;
}

}  // namespace

void AddCardScreenTemplate() {
    AddTemplate("UI/UI_CardBase", BuildScreen);
}

}  // namespace thornveil
