/*
 * Fills a card with its offer and texts and turns a press into an Event_OnClick.
 */
#include "game/buffs/cards/ui_skill_card.hpp"

#include "game/hero/hud.hpp"

namespace thornveil {

void UI_SkillCard::Awake() {
    button().onClick.Subscribe(*this, [this] {
        // The offer is read at the press, so subscribing in Awake does not depend on
        // Initializtaion having run.
        Event_OnClick.Raise(*this, value);
        Hud::PlayUiTight();
    });
}

UI_SkillCard& UI_SkillCard::Initializtaion(BuffOffer offer, Sprite sprite, std::string name, std::string detail,
                                           std::string state) {
    value = offer;
    _icon->sprite = std::move(sprite);
    _name->text = std::move(name);
    _detail->text = std::move(detail);
    _state->text = std::move(state);
    return *this;
}

}  // namespace thornveil
