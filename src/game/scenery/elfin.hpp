#pragma once

#include <functional>

#include "engine/core/curve.hpp"
#include "game/combat/combat_module.hpp"

namespace thornveil {

/// A small floating companion. It does nothing until one of its movements is started; each of the first four takes
/// over from whatever it was doing. A missing target, or a curve with no length, moves nothing.
class Elfin : public Component {
public:
    using Action = std::function<void()>;

    float speed = 0;          ///< The slowest that it hovers after its fighter, in units a second.
    float RelativeSpeed = 0;  ///< What `Relative` adds to the fighter's own vertical speed.
    Curve curve_Relative;     ///< The sway of `Relative` and `FloatDown`.
    Curve Y;                  ///< Its hovering place about the fighter, over a period that ends at the last key of `Y`.
    Curve X;
    float curveTime = 0;
    bool play = false;  ///< Hovering stands still while this is off.

    void Initialize(CombatModule* target) { _target = RefTo(target); }

    /// Hovers about its fighter.
    void MoveFreely();
    /// Orbits a point beside an object, or beside the origin once that is gone.
    void FollowTarget(Object* transform, Vec3 offset, float pace);
    /// Trails behind an object.
    void FollowTarget(Object* transform);
    void MovingPosition(Vec3 point, float pace, Action action);
    /// Flies `nuber` level circles about an object, or with none about `offset` from where it is. Without `reset`, a
    /// hover goes on afterwards.
    void TurnAround(Object* transform, Vec3 offset, std::uint8_t nuber, float radius, float time, bool reset,
                    Action action);
    /// Rises by `vector`, or sinks, swaying.
    void FloatDown(float vector, float pace);
    /// From `point`, sways up or down to its fighter's height. The caller starts this one.
    Routine Relative(Vec3 point, Action action);

private:
    Routine JumpPhase();
    Routine Hover();
    Routine Orbit(Ref<Object> transform, Vec3 offset, float pace);
    Routine Trail(Ref<Object> transform);
    Routine Glide(Vec3 point, float pace, Action action);
    Routine Circle(Ref<Object> transform, Vec3 centre, int turns, float radius, float time, bool reset, Action action);
    Routine Drift(float vector, float pace);
    static Vec3 Stepped(Vec3 from, Vec3 goal, float step);
    void StepToward(Vec3 goal, float step);

    Ref<CombatModule> _target;
};

}  // namespace thornveil
