#pragma once

#include "engine/core/roster.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

class CombatModule;

/// Keeps a fighter from walking or sliding to a stop inside an opponent. Bodies pass through each other, and a dash
/// or a lunge that carries him out on the far side still does; a move that would end inside the other is stopped at
/// his edge, and a fighter left inside him steps out once neither of them is dashing.
class BodySpace final : public Component {
public:
    BodySpace(float radius, float height) : radius(radius), height(height) {}

    float radius;  ///< Half the width that the body takes among others.
    float height;
    /// The ones that are switched on, oldest first.
    static Roster<BodySpace>& All();

    /// How near two centres may come: the bodies' widths overlap by at most a quarter of the narrower one.
    static float Standoff(float radius, float otherRadius);
    /// The speed toward the other that `speed` becomes, with `gap` between the centres now, `slide` the distance
    /// that speed would carry, and `standoff` as above. Unsigned.
    static float Allowed(float speed, float slide, float gap, float standoff);

    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }
    void FixedUpdate() override;

private:
    /// The fighter on the same object, looked for again only while there is none.
    CombatModule* Fighter();

    Ref<CombatModule> fighter_;
};

}  // namespace thornveil
