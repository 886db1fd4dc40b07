#include <set>

#include "game/combat/attack_detection.hpp"
#include "game/combat/phantom.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

constexpr float kMomentsPerAttack = 4;

/// Breaks an opponent off at each moment of each attack that he shows, and sees that nothing of it is left.
class Interruption : public FightTest, public testing::WithParamInterface<int> {
protected:
    /// Plays on to a moment of an attack that has not been tried. The hero guards half of the time, to draw out
    /// the answers to that too.
    bool ReachFreshMoment() {
        return game->RunUntil(
            [this] {
                Hero().HP = Hero().MaxHP();
                Hero().STR = Hero().MaxSTR();
                Opponent().STR = Opponent().MaxSTR();
                Hero().direction_Right(Hero().TargetOnRight(Opponent().Owner()));
                playtest::Session::Press(KeyCode::C, std::fmod(Time().Now(), 14) > 7);
                const StateInfo state = Opponent()._animator->Current();
                if (!state.IsTag(Main::Attack) || Opponent().ignoreAttack || Hero().inForewarning) return false;
                return tried.emplace(state.name, static_cast<int>(state.normalisedTime * kMomentsPerAttack)).second;
            },
            40);
    }

    static std::array<int, 3> Handlers() {
        const CombatModule& opponent = Opponent();
        return {opponent.Event_Animation().HandlerCount(), opponent.Event_Interrupt.HandlerCount(),
                opponent.Event_Hit.HandlerCount()};
    }

    static bool AnyAfterimageShows() {
        return std::ranges::any_of(Engine::Current().Objects().All(), [](const auto& object) {
            return object->IsActive() && object->template Get<Phantom>();
        });
    }

    std::set<std::pair<std::string_view, int>> tried;
};

TEST_P(Interruption, LeavesNothingBehindAndHeAttacksAgain) {
    Begin(GetParam(), 3, {.framesPerSecond = 30});
    const auto atRest = Handlers();
    Unleash();

    while (ReachFreshMoment()) {
        ZavAI::ComBatAI_A& opponent = Opponent();
        SCOPED_TRACE(fmt::format("{} at {}", opponent.GetStateInfo().name, opponent.NormalisedTime()));
        if (tried.size() % 2 == 0) {
            opponent.Interrupt(1);
        } else {
            opponent.GetHurt({.attacker = RefTo(Hero()), .transform = RefTo(Hero().Owner()), .recoveryTime = 1});
        }
        // He is held back until his afterimages have had time to go.
        opponent.interval_ATK = 9999;
        opponent.parameters.getHurtTime = 0;
        for (const auto* weapon : opponent.Owner().GetAllInChildren<IAttackDetection>())
            EXPECT_FALSE(weapon->isActive());
        game->Frame();
        EXPECT_EQ(Handlers(), atRest);
        EXPECT_FALSE(opponent.背后击中);
        EXPECT_EQ(opponent.Owner().layer, kEnemyLayer);
        ASSERT_TRUE(game->RunUntil([] { return !AnyAfterimageShows(); }, 5));

        opponent.interval_ATK = 0;
        ASSERT_TRUE(game->RunUntil([&] { return opponent.NextTag(Main::Attack) || opponent.IsTag(Main::Attack); }, 20));
    }
    EXPECT_GE(tried.size(), 3 * kMomentsPerAttack);
}

INSTANTIATE_TEST_SUITE_P(EveryOpponent, Interruption, testing::Range(0, 5));

}  // namespace
}  // namespace thornveil
