#pragma once

#include <vector>

#include "game/combat/attributes.hpp"
#include "game/combat/buff_base.hpp"

namespace thornveil {

/// Changes attributes for as long as it is bound. Fill `values` and `durationTime` before binding it.
class AttributesBuff : public BuffBase, public IAttributesBuff {
public:
    struct Change {
        AttributesType attribute = AttributesType::ATK;
        float amount = 0;
        bool before = true;     ///< In the before pass; otherwise in the after pass.
        bool absolute = false;  ///< Added as it is; otherwise a share of the pass's base.
    };

    std::vector<Change> values;

    void UpdateCharacterAttributes_Before(Attributes_Characters baseAttributes,
                                          Attributes_Characters& attributes) override;
    void UpdateCharacterAttributes_After(Attributes_Characters baseAttributes,
                                         Attributes_Characters& attributes) override;

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void Apply(bool beforePass, const Attributes_Characters& base, Attributes_Characters& attributes) const;
};

}  // namespace thornveil
