#pragma once

#include <functional>

#include "game/data/level_role.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil {

class Main_Combat;

/// A stretch of ground that opponents keep to.
struct RangeOfActivity {
    float offsetY = 0;
    float min = 0;
    float max = 0;

    float mid() const { return min + (max - min) * 0.5f; }
    RangeOfActivity GetOffset(float x) const { return {offsetY, min + x, max + x}; }
};

/// The base of every level: it marks out where a fight takes place, and opens that place's interface.
class Level : public Component, public Ilevel, public CurrentLevel {
public:
    /// Set for good once an encounter has been readied.
    static bool& resurrection();

    /// Readies a group of opponents and the hero for an encounter. They pass through `RestrictMoveObject`, which pens
    /// him in; `death` hears of each one finished, and `bloodWidth` is their bars' length in percent of the screen.
    static void Activation_Enemy(Object& RestrictMoveObject, const std::function<void(Ref<CombatModule>)>& death,
                                 RangeOfActivity range, int bloodWidth, float startATK,
                                 const std::vector<ZavAI::ComBatAI_A*>& combats);

    Object& SceneObject() const override { return Owner(); }
    /// The name of its class.
    std::string placeName() const override;
    virtual void StartMethod() { Main_Level() = RefTo(*this); }
    virtual void PlayerDeath(Main_Combat& combat);

    void Start() override { StartMethod(); }
};

}  // namespace thornveil
