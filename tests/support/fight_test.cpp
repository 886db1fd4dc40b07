/*
 * Brings a duel up through the session's own screens, then holds the opponent still until a test
 * lets him go.
 */
#include "support/fight_test.hpp"

namespace thornveil {

void FightTest::Begin(int opponent, float gap, playtest::SessionSettings settings) {
    // The old session goes before the new one is built, so the two never exist together.
    game.reset();
    settings.unlocked = opponent;
    game = std::make_unique<playtest::Session>(settings);
    game->ReachChoiceScreen();
    game->StartFight();

    Opponent().Initialization();
    // The long interval stops attacks and the next line stops walking; Unleash undoes both.
    Opponent().interval_ATK = 9999;
    Opponent()._mobileModules.enabled(false);
    Opponent()._animator->Play(Main::MoveOrIdle);
    Opponent().StopBody();
    Hero().position({0, 0, 0});
    Opponent().position({gap, 0, 0});
    Opponent().towards_Target(true);
    game->Run(0.3f);
}

void FightTest::Unleash() const {
    Opponent().interval_ATK = 0;
    Opponent()._mobileModules.enabled(true);
}

bool FightTest::Reaches(const CombatModule& fighter, std::string_view state, float seconds) {
    return game->RunUntil([&] { return fighter.IsName(state) || fighter.NextName(state); }, seconds);
}

}  // namespace thornveil
