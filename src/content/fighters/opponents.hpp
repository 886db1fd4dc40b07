#pragma once

#include <array>

namespace thornveil {

/// One of the training ground's opponents.
struct OpponentEntry {
    const char* name;    ///< Its template is "Opponents/" + this.
    const char* folder;  ///< Under assets/fighters/.
};

/// In the order they are unlocked.
inline constexpr std::array<OpponentEntry, 5> kOpponents{{
    {"Traitor", "traitor"},
    {"Axeman", "axe"},
    {"Shieldbearer", "shield"},
    {"Assassin", "assassin"},
    {"Warden", "boss"},
}};

}  // namespace thornveil
