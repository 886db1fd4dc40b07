#pragma once

#include "engine/ui/text.hpp"

namespace thornveil {

/// The first thing that runs: asks once for consent to the privacy statement, and then wakes the next stage.
class StartClass final : public Component {
public:
    static constexpr const char* privacy = "privacy";  ///< The stored key: 1 once the player has accepted.

    Ref<UiRect> rect;  ///< The frame of the statement, which is fitted to it.
    Ref<Text> text;
    Ref<Object> TapADN;    ///< Inactive until there is consent; carries `GameStart`.
    Ref<Object> 隐私声明;  ///< "Privacy statement": the panel with its two buttons.

    static bool HasConsent();

    void PressEnter();
    static void PressCancel();

    void Start() override;
};

}  // namespace thornveil
