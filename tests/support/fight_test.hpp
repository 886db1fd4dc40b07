#pragma once

#include "playtest/session.hpp"
#include "support/engine_test.hpp"

namespace thornveil {

/// A duel in the real game scene, to be played with real keys.
class FightTest : public ::testing::Test {
protected:
    /// Starts a fresh game and a duel. The opponent stands `gap` to the hero's right, facing him, and neither walks
    /// nor attacks until `Unleash`.
    void Begin(int opponent, float gap, playtest::SessionSettings settings = {});
    /// Lets the opponent fight as it does in play.
    void Unleash() const;
    /// Waits for a fighter to be in a state, or fading to it.
    bool Reaches(const CombatModule& fighter, std::string_view state, float seconds = 3);

    static Main_Combat& Hero() { return playtest::Session::Hero(); }
    static ZavAI::ComBatAI_A& Opponent() { return *playtest::Session::Opponent(); }

    ErrorWatch errors;
    std::unique_ptr<playtest::Session> game;
};

}  // namespace thornveil
