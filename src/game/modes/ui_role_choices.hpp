#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace thornveil {

/// The list of opponents. Folded, it shows the chosen one; unfolded, a row of portraits.
class UI_RoleChoices {
public:
    Ref<Object> root;
    Ref<Text> label;  ///< The chosen one's name; with what is below it, shown while the list is folded.
    Ref<Image> portrait;
    /// One option: a button with the two children named below. Copies go into `link`.
    Template option;
    static constexpr const char* basics_Image = "Portrait";
    static constexpr const char* basics_Text = "Name";
    static constexpr const char* chosen_Mark = "Chosen";  ///< A child shown on the chosen option only.
    Ref<UiRect> link;                                     ///< The frame.
    Vec2 linkSizeDelta{0};                                ///< Its size when folded.

    Event<int> OnClickItem;
    bool enabled = false;  ///< Unfolded.
    int value = 0;

    void AddOptions(const std::vector<std::pair<Sprite, std::string>>& values);
    void Clear();
    void Enable() { Unfold(true); }
    void Disable() { Unfold(false); }
    int Count() const { return static_cast<int>(createds.size()); }

private:
    void Unfold(bool unfolded);

    std::vector<Ref<Object>> createds;
};

}  // namespace thornveil
