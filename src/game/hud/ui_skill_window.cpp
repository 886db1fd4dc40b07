/*
 * Builds a list of titled descriptions by copying a template row, filling in its texts and sizing
 * it to them. The list's own height doubles as the position of the next row, so rows stack in the
 * order they are cloned.
 */
#include "game/hud/ui_skill_window.hpp"

#include "engine/ui/text.hpp"
#include "game/camera/main_camera.hpp"

namespace thornveil {

namespace {

constexpr float kTitleRuleHeight = 2;

}  // namespace

UiRect& UI_SkillWindow::SubItem::Clone(std::string titleText, std::string detailsText) const {
    const Object& copy = Instantiate(row, &list->Owner());
    const Object& titleHolder = copy.RequireChild(title);
    Text& heading = titleHolder.RequireInChildren<Text>();
    Text& body = copy.RequireChild(details).RequireInChildren<Text>();
    heading.text = std::move(titleText);
    body.text = std::move(detailsText);

    const float titleWidth = heading.PreferredWidth();
    const float bodyWidth = body.PreferredWidth();
    // A title of 120 over a body of 500 in a rectangle 300 wide gives 300.
    const float width = titleWidth > bodyWidth ? titleWidth : std::min(bodyWidth, body.Rectangle().Size().x);
    UiRect& rect = copy.Require<UiRect>();
    rect.sizeDelta += Vec2(width, body.PreferredHeight());
    titleHolder.Require<UiRect>().sizeDelta = {titleWidth, kTitleRuleHeight};

    // Must come before the list grows: rows 50 and 70 high in an empty list land at 0 and -50.
    rect.anchoredPosition.y = -list->sizeDelta.y;
    list->sizeDelta.y += rect.sizeDelta.y;
    return rect;
}

void UI_SkillWindow::InstantiationValues() {
    for (const Data& value : values) subItem.Clone(value.title, value.details);
}

void UI_SkillWindow::Awake() {
    _canvas->worldCamera = RefTo(Main_Camera::_main()->Owner().GetInChildren<Camera>());
}

}  // namespace thornveil
