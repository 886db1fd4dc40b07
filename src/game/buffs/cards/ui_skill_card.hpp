/*
 * Holds one offered buff with its picture and texts, and passes a press of its button on to
 * subscribers.
 */
#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/buffs/player_buff.hpp"

namespace thornveil {

/// One card of the buff choice.
class UI_SkillCard : public Component {
public:
    // Carries the card as well as its offer, so that a listener to several cards can tell which
    // was pressed.
    Event<UI_SkillCard&, BuffOffer> Event_OnClick;
    BuffOffer value;
    Ref<Image> _icon;
    Ref<Text> _name;
    Ref<Text> _detail;
    Ref<Text> _state;

    UI_SkillCard& Initializtaion(BuffOffer offer, Sprite sprite, std::string name, std::string detail,
                                 std::string state);
    UiRect& rectTransform() const { return Owner().Require<UiRect>(); }
    Button& button() const { return Owner().RequireInChildren<Button>(); }

    void Awake() override;
};

}  // namespace thornveil
