#pragma once

#include "game/combat/attributes.hpp"

namespace thornveil {

/// A buff that changes the attributes that only the hero has.
class IPlayerAttributesBuff {
public:
    virtual ~IPlayerAttributesBuff() = default;
    virtual void UpdateCharacterAttributes(Attributes_Player baseAttributes, Attributes_Player& attributes) = 0;
};

}  // namespace thornveil
