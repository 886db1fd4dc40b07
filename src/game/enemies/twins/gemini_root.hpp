#pragma once

#include <cstdint>
#include <functional>

#include "game/enemies/twins/enemy_gemini.hpp"

namespace thornveil::ZavAI {

/// Makes two twins fight as a pair: one attacks while the other circles and feints, and most times they then change
/// roles. When one dies the other fights on alone. Whoever stages the fight keeps this alive for as long as it lasts.
class GeminiRoot : public Tracked {
public:
    /// A band of distances from the hero in which a twin drifts.
    struct Range {
        float max = 0;
        float min = 0;
    };

    /// Starts the fight at once, on `host`. `max` and `min` are the ends of the arena; `death` is called when both
    /// twins are dead, and may destroy the coordinator.
    GeminiRoot(Component& host, float max, float min, Enemy_Gemini& A, Enemy_Gemini& B, std::function<void()> death);
    GeminiRoot(const GeminiRoot&) = delete;
    GeminiRoot& operator=(const GeminiRoot&) = delete;

    Ref<Enemy_Gemini> A;  ///< The attacker.
    Ref<Enemy_Gemini> B;  ///< The support.

    /// Gives no more orders. A move that is under way is finished.
    void StopThreed() { routine_.Stop(); }
    /// The same, and destroys both twins.
    void Dispose();

private:
    Routine PositionJudgement();
    void TakePositions();
    Routine Support();
    static Routine SingleCombat(Ref<Enemy_Gemini> enemy);
    void Die(Ref<CombatModule> gemini);

    std::function<void()> death;
    Range A_range;  ///< The bands belong to the roles, not to the twins.
    Range B_range;
    bool disposedValue = false;
    Ref<Component> host_;
    RoutineHandle routine_;
    std::uint8_t nuber = 2;  ///< Twins still alive.
};

}  // namespace thornveil::ZavAI
