#pragma once

#include "engine/scene/template.hpp"
#include "engine/ui/canvas.hpp"

namespace thornveil {

/// A list of titled descriptions.
class UI_SkillWindow : public Component {
public:
    struct Data {
        std::string title;
        std::string details;
    };
    struct SubItem {
        Template row;
        Ref<UiRect> list;     ///< Rows hang from its top, one under the other, and it grows with them.
        std::string title;    ///< The name of the rectangle in a row that holds the title's text,
        std::string details;  ///< and of the one that holds the description's.

        UiRect& Clone(std::string titleText, std::string detailsText) const;
    };

    std::vector<Data> values;
    Ref<Canvas> _canvas;
    SubItem subItem;

    /// Adds a row for each of `values`.
    void InstantiationValues();

    void Awake() override;
};

}  // namespace thornveil
