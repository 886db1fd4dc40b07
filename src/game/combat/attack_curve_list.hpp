#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/combat/attack_curve.hpp"

namespace thornveil {

/// The trajectories of one controller, by the hash of the state.
class AttackCurveList {
public:
    static constexpr const char* path = "GameData/AttackData/";

    /// Read once a run. A missing resource is logged and gives an empty set: that fighter's blows come unannounced.
    static std::shared_ptr<const AttackCurveList> GetValue(const std::string& name);

    /// Null for a state with no trajectory.
    const AttackCurve* operator[](int hash) const;

private:
    std::unordered_map<int, AttackCurve> valuePairs;
};

}  // namespace thornveil
