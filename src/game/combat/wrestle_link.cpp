/*
 * Takes a wrestle's opening cost from the defender and ends it once.
 */
#include "game/combat/wrestle_link.hpp"

#include "game/combat/combat_module.hpp"

namespace thornveil {

WrestleLink::WrestleLink(CombatModule& defender) : firstForce(static_cast<float>(defender.ATK())), starter(defender) {}

void WrestleLink::Finish(EndCode code) {
    // Set before the raise, so a handler calling Finish again returns here.
    if (std::exchange(ended_, true)) return;
    progress = false;
    End.Raise(code);
}

void WrestleLink::Dispose() {
    End.Clear();
    Expend.Clear();
    Update.Clear();
}

}  // namespace thornveil
