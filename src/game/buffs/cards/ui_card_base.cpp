/*
 * Runs the buff choice from pause to resume. Initialization deals the cards and starts Show, which
 * takes a still of the view, fades the screen in, turns the cards over and only then enables them.
 * Choose and the take-all button both lead to Disappear, which stops the running routines and
 * starts FadeOut; that one lets the game go on and destroys the screen.
 */
#include "game/buffs/cards/ui_card_base.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kCardsY = 100;
constexpr float kEdgeOn = 90;           // degrees
constexpr int kStillDivisor = 3;        // a small picture, stretched, is a soft one
constexpr float kLeavingPerSecond = 2;  // of opacity and of size
constexpr const char* kIndent = "\u3000";

/// Calls `show` once a frame with a value that rises to 1.
Routine Ramp(float seconds, std::function<void(float)> show) {
    for (float a = 0; a < 1; co_await NextFrame()) {
        // MoveTowards stops at 1, so the last call shows exactly 1 however long the frame was.
        a = MoveTowards(a, 1, Time().UnscaledDeltaTime() / seconds);
        show(a);
    }
}

void Turn(const UI_SkillCard& card, float shown) {
    card.Owner().SetLocalScale(Vec3(shown));
    // From edge-on and without size to flat and full: a shown of 0.5 gives 45 degrees at half
    // size.
    card.Owner().SetLocalEuler({0, (1 - shown) * kEdgeOn, 0});
}

}  // namespace

void UI_CardBase::Initialization(Action takeAll, Select select, const std::vector<BuffOffer>& values) {
    getAll = std::move(takeAll);
    Initialization(std::move(select), values);
}

void UI_CardBase::Initialization(Select select, const std::vector<BuffOffer>& values) {
    // Leaves before Show can pause the game, as there would be no card to end the pause.
    if (values.empty()) return Destroy(Owner());
    select_ = std::move(select);
    Owner().SetParent(&Hud::Current()->Owner());
    // Gathered before Deal, so the cards are not among the graphics that fade in; they come in by
    // turning.
    std::vector<Graphic*> basicsGraphics = Owner().GetAllInChildren<Graphic>();
    Deal(values);
    StartRoutine(Show(std::move(basicsGraphics)));
}

void UI_CardBase::Deal(const std::vector<BuffOffer>& values) {
    const float middle = static_cast<float>(values.size() - 1) / 2;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const BuffOffer offer = values[i];
        UI_SkillCard& card = *Instantiate(_skillCard, &Owner()).Get<UI_SkillCard>();
        card.Owner().name = fmt::format("Card {}", i);
        const float pitch = card.rectTransform().Size().x + spacingCards;
        // Centres the row: three cards with a pitch of 200 stand at -200, 0 and 200.
        card.rectTransform().anchoredPosition = {pitch * (static_cast<float>(i) - middle), kCardsY};
        Turn(card, 0);

        // The text is for the level that the card would bring, so a buff at 0 is described at 1.
        const BuffText text = offer.buffClass->GetTextData(offer.level + 1);
        // Pictures start over when there are more cards than sprites; sprites must not be empty,
        // as its size is the divisor.
        card.Initializtaion(offer, sprites.at(i % sprites.size()), text.title, kIndent + text.description,
                            offer.level > 0 ? "Level UP" : "New!");
        card.Event_OnClick.Subscribe(*this, std::bind_front(&UI_CardBase::Choose, this));
        createCards.emplace_back(card);
    }
}

Routine UI_CardBase::Show(std::vector<Graphic*> basicsGraphics) {
    Main::Pause();
    Hidden hidden = Hide(basicsGraphics);
    _getAllButton->SetActive(false);
    GetAllButton().SetEnabled(false);
    EnableCards(false);

    co_await FreezeView();
    co_await FadeIn(std::move(hidden), displayBasicsTime);
    co_await FlipIn();
    if (getAll) co_await OfferAll();
    EnableCards(true);
}

UI_CardBase::Hidden UI_CardBase::Hide(const std::vector<Graphic*>& graphics) {
    Hidden hidden;
    // The exchange clears the graphic and keeps its old colour, which FadeIn needs to bring it
    // back.
    for (Graphic* graphic : graphics) hidden.emplace_back(RefTo(*graphic), std::exchange(graphic->color, kClear));
    return hidden;
}

Routine UI_CardBase::FreezeView() {
    co_await EndOfFrame();
    // A third of the screen each way, 360 by 640 for 1080 by 1920, and never less than 1.
    const glm::ivec2 size = glm::max(glm::ivec2(Screen::Size()) / kStillDivisor, 1);
    const auto still = Texture::Blank(size.x, size.y);
    // Remembered so that OnDestroy can release the camera if the screen goes away before the still
    // is done.
    filming_ = RefTo(Camera::Main());
    filming_->targetTexture = still;

    // Gives the camera a frame to draw into the still before it is turned back to the display.
    co_await EndOfFrame();
    std::exchange(filming_, nullptr)->targetTexture = nullptr;
    _rawImage->sprite = Sprite::Whole(still);
    _rawImage->SetEnabled(true);
}

Routine UI_CardBase::FadeIn(Hidden graphics, float seconds) {
    return Ramp(seconds, [graphics = std::move(graphics)](float a) {
        // Scales the kept colour, not the current one, so a graphic of alpha 0.5 stands at 0.25
        // halfway and ends at 0.5.
        for (const auto& [graphic, color] : graphics) graphic->color = color.WithAlpha(color.a * a);
    });
}

Routine UI_CardBase::FlipIn() {
    return Ramp(displayCardTime, [this](float a) {
        for (const auto& card : createCards) Turn(*card, a);
    });
}

Routine UI_CardBase::OfferAll() {
    _getAllButton->SetActive(true);
    co_await FadeIn(Hide(_getAllButton->GetAllInChildren<Graphic>()), displayGetAllButtonTime);
    GetAllButton().SetEnabled(true);
    GetAllButton().onClick.Subscribe(*this, [this] {
        Hud::PlayUiTight();
        // Comes before getAll, so the buttons are already disabled when the callback runs.
        Disappear();
        getAll();
    });
}

void UI_CardBase::EnableCards(bool enabled) {
    for (const auto& card : createCards) card->button().SetEnabled(enabled);
}

void UI_CardBase::Choose(UI_SkillCard& card, BuffOffer offer) {
    if (select_) select_(offer);
    Disappear();
    // Must follow Disappear, whose StopAllRoutines would end it at once.
    StartRoutine(ShrinkOthers(RefTo(card)));
}

Routine UI_CardBase::ShrinkOthers(Ref<UI_SkillCard> chosen) {
    // Half a second, the time that FadeOut takes, so the other cards shrink away while everything
    // fades.
    return Ramp(1 / kLeavingPerSecond, [this, chosen](float a) {
        for (const auto& card : createCards) {
            if (card != chosen) card->Owner().SetLocalScale(Vec3(1 - a));
        }
    });
}

void UI_CardBase::Disappear() {
    EnableCards(false);
    GetAllButton().SetEnabled(false);
    // Ends whatever Show still has running, so that nothing raises an alpha while FadeOut lowers
    // it.
    StopAllRoutines();
    StartRoutine(FadeOut());
}

Routine UI_CardBase::FadeOut() {
    for (float left = 1; left > 0; co_await NextFrame()) {
        const float step = kLeavingPerSecond * Time().UnscaledDeltaTime();
        left -= step;
        // The step comes off the alpha as it stands, so a graphic at 0.5 is gone halfway through.
        for (Graphic* graphic : Owner().GetAllInChildren<Graphic>()) graphic->color.a -= step;
    }
    Main::Continue();
    Destroy(Owner());
}

void UI_CardBase::OnDestroy() {
    if (filming_) filming_->targetTexture = nullptr;
}

}  // namespace thornveil
