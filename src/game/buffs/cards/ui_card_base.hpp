#pragma once

#include "engine/scene/template.hpp"
#include "game/buffs/cards/ui_skill_card.hpp"

namespace thornveil {

class Camera;

/// The screen of the buff choice. It pauses the game, deals its cards over a still of the view, takes one press, and
/// then lets the game go on and removes itself. All its times are real seconds.
class UI_CardBase : public Component {
public:
    using Select = std::function<void(BuffOffer)>;
    using Action = std::function<void()>;

    Ref<Image> _rawImage;         ///< Shows the still.
    std::vector<Sprite> sprites;  ///< The cards' pictures, from left to right.
    Template _skillCard;
    Ref<Object> _getAllButton;
    float displayBasicsTime = 0;
    float displayCardTime = 0;
    float displayGetAllButtonTime = 0;
    float spacingCards = 0;
    Action getAll;  ///< Without it there is no button for taking every card.

    /// With no `values` it only removes itself.
    void Initialization(Select select, const std::vector<BuffOffer>& values);
    void Initialization(Action takeAll, Select select, const std::vector<BuffOffer>& values);
    void Disappear();

    void OnDestroy() override;

private:
    /// Graphics that have been made clear, with the colours that they are to come back to.
    using Hidden = std::vector<std::pair<Ref<Graphic>, Color>>;

    static Hidden Hide(const std::vector<Graphic*>& graphics);
    static Routine FadeIn(Hidden graphics, float seconds);

    void Deal(const std::vector<BuffOffer>& values);
    Routine Show(std::vector<Graphic*> basicsGraphics);
    Routine FreezeView();
    Routine FlipIn();
    Routine OfferAll();
    void Choose(UI_SkillCard& card, BuffOffer offer);
    Routine ShrinkOthers(Ref<UI_SkillCard> chosen);
    Routine FadeOut();
    void EnableCards(bool enabled);
    Button& GetAllButton() const { return _getAllButton->RequireInChildren<Button>(); }

    Select select_;
    std::vector<Ref<UI_SkillCard>> createCards;
    Ref<Camera> filming_;  ///< The camera, while it draws the still.
};

}  // namespace thornveil
