#pragma once

#include <functional>
#include <vector>

#include "game/combat/attack_detection.hpp"
#include "game/combat/combat_module.hpp"
#include "support/engine_test.hpp"

namespace thornveil {

/// A fighter on the hero's side that does nothing by itself: it notes what it is told, and answers as the test says.
class Dummy : public CombatModule, public IWeaponUser, public IBeforehand {
public:
    std::function<HitType(const HitData_Enemy&)> answer = [](const HitData_Enemy&) { return HitType::击中; };
    std::vector<HitData_Enemy> blows;
    std::vector<HitData_Enemy> warnings;

    HitType ownAnswer = HitType::击中;  ///< To what its own weapon reports.
    std::vector<HitData_Wepon> reported;

    HitType ReceiveAttack(const HitData_Enemy& value) override { return answer(blows.emplace_back(value)); }
    bool Forewarning(const HitData_Enemy& value) override;
    HitType HitObject(const HitData_Wepon& value) override;
};

/// A level floor from -20 to 20, with the game's templates and no scene.
class SparringTest : public EngineTest {
protected:
    SparringTest();

    /// Started, and full: ATK 125, DEF 150, 5000 hit points and 1250 endurance.
    Dummy& NewDummy(float x);
    /// Plays frames until `done`. False when `seconds` have passed without it.
    bool RunUntil(const std::function<bool()>& done, float seconds = 5, float frameSeconds = kFrame);
};

}  // namespace thornveil
