/*
 * Puts the opponent's numbered attacks to the hero one at a time and checks how each exchange
 * ends: which states are entered when a held guard meets them, and how hurt he is when he is
 * broken just as his blade is armed. Each pass of a loop calls Confront first, so one attack is
 * judged apart from the one before.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "support/opponent_test.hpp"

namespace thornveil {
namespace {

using playtest::Session;
using testing::ElementsAre;

using Traitor = OpponentTest;

TEST_F(Traitor, AHeldGuardLocksWithHisTwoFallingCutsButNotTheRisingOne) {
    for (const int attack : {1, 2, 3}) {
        Confront(0, 2);
        Face(Opponent().StartAttack(attack, {}), Guard::Held);
        EXPECT_THAT(struckBy, ElementsAre(fmt::format("Attack_{}", attack)));
        EXPECT_EQ(states.contains("A_EX"), attack == 2);
        EXPECT_EQ(states.contains("B_EX"), attack == 3);
    }
}

TEST_F(Traitor, BrokenAsHeArmsHeIsLeftOpen) {
    for (const int attack : {1, 3}) {
        Confront(0, 2);
        // A perfect guard can break him from the very cast that arming makes, before the swing's call returns.
        const Object& blade = dynamic_cast<const Component&>(*Opponent()._weapon).Owner();
        bool broken = false;
        const Subscription breaking =
            RunState<Audio>().played.Subscribe([&](const AudioSource& source, const AudioClip&) {
                // The owner test runs first, so other sounds leave the flag alone. std::exchange
                // then lets only the blade's first clip break him.
                if (&source.Owner() != &blade || std::exchange(broken, true)) return;
                Opponent().Interrupt(2.3f);
            });
        Opponent().StartRoutine(Opponent().thread_Attack, Opponent().StartAttack(attack, {}));
        ASSERT_TRUE(Reaches(Opponent(), "Interrupt")) << attack;
        EXPECT_EQ(Opponent().getHurtLevel, ZavAI::受伤反馈::一级) << attack;
        EXPECT_EQ(Opponent().ReceiveAttack({.transform = RefTo(Hero().Owner()), .attack = 120}), HitType::格挡)
            << attack;
    }
}

}  // namespace
}  // namespace thornveil
