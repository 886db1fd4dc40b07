#include <gmock/gmock.h>

#include "support/opponent_test.hpp"

namespace thornveil {
namespace {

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

}  // namespace
}  // namespace thornveil
