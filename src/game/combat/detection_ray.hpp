#pragma once

#include <utility>
#include <vector>

#include "game/combat/hit_data.hpp"

namespace thornveil {

class AttackCurve;
class CombatModule;
class IWeaponUser;
class Weapon_A;

/// Finds what an armed weapon strikes. Each physics step, every point of a row along the blade casts a thin sphere
/// to where the trajectory will put it (a warning) and from where it was (a hit).
/// It sits beside `Weapon_A`, on an object whose origin is the middle of the blade and whose y axis runs along it.
class Detection_Ray : public Component {
public:
    /// Every depth is divided by this, which draws a swing closer to the plane that the fighters stand in.
    static constexpr float SizeZ = 2;

    Ref<Object> start;       ///< The hilt.
    Ref<Object> stop;        ///< The tip.
    int detectionCount = 2;  ///< 2 to 255.

    /// Where each point was at the last step, its depth already divided.
    std::vector<Vec3> vectors_Last;

    bool Active() const { return routine_.IsRunning(); }
    /// Where the first and the last point were at the step before, while the detection runs: the blade as it came.
    std::pair<Vec3, Vec3> LastBlade() const { return lastBlade_; }
    /// The first pass runs at once. Switching on what is running changes nothing.
    void Active(bool value);

    /// Lays the prediction points along the blade as it will be in a moment.
    void UpdateNextPoint(const AttackCurve& trajectory);
    /// Sweeps from `positions` to where the points are now, and with `read` moves `positions` there.
    /// Returns whether anything was touched.
    bool UpdateRya(std::vector<Vec3>& positions, bool read);

    /// Evenly spaced world points along the trajectory's blade, now or at the `next` step.
    std::vector<Vec3> GetPoint(const AttackCurve& trajectory, bool next) const;
    /// Takes the weapon's own children as the detection points.
    void Method_1();

    void Start() override;

private:
    /// The weapon's owner.
    IWeaponUser& _wepon() const;
    Routine Detect();
    void CastPredictions();
    void Report(const RaycastHit& hit, Vec3 from, Vec3 to, bool warn) const;
    /// The trajectory's points in the world, `seconds` from now.
    std::vector<Vec3> Foresee(const AttackCurve& trajectory, float seconds) const;

    RoutineHandle routine_;
    Ref<Weapon_A> _detectionObject;
    Ref<CombatModule> fighter_;
    std::vector<Ref<Object>> Detection;
    std::vector<Ref<Object>> next_Detection;
    Ref<Object> root_next_Detection;
    float distacne = 0;  ///< The spacing that `GetPoint` aims for.
    std::pair<Vec3, Vec3> lastBlade_{Vec3(0), Vec3(0)};
};

}  // namespace thornveil
