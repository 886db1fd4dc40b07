/*
 * Keeps a row of option buttons made from a template and folds it down to the chosen one's label.
 * A click stores the choice, tells the listeners and folds the list.
 */
#include "game/modes/ui_role_choices.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"

namespace thornveil {

void UI_RoleChoices::AddOptions(const std::vector<std::pair<Sprite, std::string>>& values) {
    for (const auto& [sprite, name] : values) {
        // Counts on from the options already there, so a second call appends.
        const int index = Count();
        Object& copy = Instantiate(option, &link->Owner());
        copy.name = fmt::format("Option {}", index);
        copy.RequireChild(basics_Image).Require<Image>().sprite = sprite;
        copy.RequireChild(basics_Text).Require<Text>().text = name;
        copy.Require<Button>().onClick.Subscribe(copy, [this, index] {
            // Set before the event and the folding, as Unfold marks the chosen option by it.
            value = index;
            OnClickItem.Raise(index);
            Disable();
        });

        UiRect& rect = copy.Require<UiRect>();
        // Copies 100 wide are placed at 50, 150, 250 and so on.
        rect.anchoredPosition = {rect.sizeDelta.x * (static_cast<float>(index) + 0.5f), 0};
        createds.emplace_back(copy);
    }
    // Brings the new copies into line with the present state.
    Unfold(enabled);
}

void UI_RoleChoices::Clear() {
    for (const auto& copy : std::exchange(createds, {})) Destroy(*copy);
}

void UI_RoleChoices::Unfold(bool unfolded) {
    enabled = unfolded;
    float width = 0;
    for (int index = 0; const auto& copy : createds) {
        copy->SetActive(unfolded);
        if (Object* mark = copy->FindChild(chosen_Mark)) mark->SetActive(index == value);
        width += copy->Require<UiRect>().sizeDelta.x;
        ++index;
    }
    label->Owner().SetActive(!unfolded);
    link->sizeDelta = {unfolded ? width : linkSizeDelta.x, linkSizeDelta.y};
}

}  // namespace thornveil
