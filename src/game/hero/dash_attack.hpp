#pragma once

#include "game/hero/line_vfx.hpp"
#include "game/hero/main_combat.hpp"

namespace thornveil {

/// Watches one dash, and turns an attack press during it into the dash-slash: a cut along the line from where the
/// dash began to the hero's hand.
class Main_Combat::DashAttack : public LineVFX {
public:
    /// Whether a press may still become the slash.
    std::function<bool()> Condition = [] { return true; };

    /// It lives until the dash settles or its line has faded. With `extension` it also carries the dasher through
    /// whoever stands within twice `distance` ahead.
    static std::shared_ptr<DashAttack> Watch(Main_Combat& dasher, std::function<void()> startAttack, float distance,
                                             bool extension);
    DashAttack(Main_Combat& dasher, std::function<void()> startAttack);

    /// The fighter's hips.
    static Vec3 OriginPoint(const CombatModule* fighter);

    void Dispose() override;

private:
    void PushThrough(float distance) const;
    void Hear(RoleActions action);
    void Strike();

    std::function<void()> StartAttack;
    Ref<Body> _rigidbody2d;
    Ref<Main_Combat> target;
    Subscription listening_;
};

}  // namespace thornveil
