#pragma once

namespace thornveil {

/// "UI/UI_CardBase": hanging scrolls over a dimmed still of the fight.
void AddCardScreenTemplate();

}  // namespace thornveil
