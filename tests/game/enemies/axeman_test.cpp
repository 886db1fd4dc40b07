/*
 * Stages single fights against the opponent that Confront sets up under number 1, and checks which
 * blows reach the hero, which states the fight passes through and how he answers blows. Confront
 * places the pair, Face plays one of his routines against a chosen guard, and the inherited
 * struckBy and states tell what came of it. Where the middle of a fight matters, handlers are
 * subscribed before Face is called.
 */
#include <gmock/gmock.h>

#include "game/enemies/axe/enemy_axe_a.hpp"
#include "support/opponent_test.hpp"

namespace thornveil {
namespace {

using namespace ZavAI;
using testing::Contains;

class Axeman : public OpponentTest {
protected:
    static Enemy_Axe_A& Axe() { return dynamic_cast<Enemy_Axe_A&>(Opponent()); }
};

TEST_F(Axeman, EachAttackReachesAStillHeroAndLocksWithAHeldGuard) {
    const std::pair<const char*, const char*> attacks[] = {
        {"攻击_0", "Attack_A_EX"}, {"攻击_1", "Attack_B_EX"},   {"突进击", "Attack_C_EX"},
        {"旋风击", "Attack_D_EX"}, {"变换击_2", "Attack_A_EX"},
    };
    for (int index = 0; index < 5; ++index) {
        for (const Guard guard : {Guard::None, Guard::Held}) {
            Confront(1, 2.5f);
            // The last row is not a StartAttack index: SpecialAttack_C is played directly, so
            // index 4 never reaches StartAttack.
            Face(index == 4 ? Axe().SpecialAttack_C() : Axe().StartAttack(index, false), guard);
            EXPECT_THAT(struckBy, Contains(attacks[index].first));
            // An equality checks both ways: the lock must appear under a held guard and must be
            // absent without one.
            EXPECT_EQ(states.contains(attacks[index].second), guard == Guard::Held);
        }
    }
}

TEST_F(Axeman, TheDashStrikeGoesThroughTheHeroOnlyWhenThereIsRoom) {
    // At 0 he passes through and ends on the hero's left; at -19 he lacks the room and stays on
    // the right, though the blow must land in both cases.
    for (const auto& [heroX, endsOnTheRight] : {std::pair{0.0f, false}, {-19.0f, true}}) {
        Confront(1, 5, heroX);
        Face(Axe().SpecialAttack_A(), Guard::None);
        EXPECT_EQ(Hero().TargetOnRight(Axe().Owner()), endsOnTheRight);
        EXPECT_THAT(struckBy, Contains("突进击"));
    }
}

TEST_F(Axeman, FollowsAHeroWhomAHeavyBlowDrivesBackAndLandsTheNext) {
    for (const bool counter : {false, true}) {
        Confront(1, 2.5f);
        const int allBlows = counter ? 2 : 3;
        int blows = 0;
        float widestGap = 0;
        const Subscription watching = Axe().BaseUpdate.Subscribe([&] {
            // Sampled only between the last blow but one and the last, when the hero has been
            // driven back and must still be within reach.
            if (blows == allBlows - 1) widestGap = std::max(widestGap, Axe().targetDistace());
        });
        const Subscription counting = Hero().Event_RoleAction.Subscribe(
            [&](RoleActions action, const RoleValue&) { blows += action == RoleActions::UnderAttack; });
        Face(counter ? Axe().SpecialAttack_C() : Axe().StartAttack(1, false), Guard::None);
        EXPECT_LT(widestGap, Axe().attackRange_Max) << counter;
        EXPECT_EQ(blows, allBlows) << counter;
    }
}

TEST_F(Axeman, UnderTooMuchPressureHeStrikesBackInsteadOfFlinching) {
    Confront(1, 2);
    Axe()._mobileModules.enabled(true);
    Axe().parameters.getHurtTime = Axe().parameters.maxTolerance + 1;
    ExpectAnswers({{"静止或移动", 0, 受伤反馈::一级, false, 1, 攻击类型::重型攻击, HitType::击中, "", 100}});
    EXPECT_TRUE(Axe().thread_Attack);
}

TEST_F(Axeman, TakesBlowsByWhatHeIsDoing) {
    using enum 受伤反馈;
    using enum 攻击类型;
    using enum HitType;
    Confront(1, 8);
    // The last two rows bracket a limit near 0.7: the same armed stance is merely hit at 0.71 but
    // broken at 0.69.
    ExpectAnswers({
        {"静止或移动", 0, 一级, false, 1, 普通攻击, 击中, "GetHurt", 120},
        {"静止或移动", 0, 三级, false, 1, 普通攻击, 击中, "GetHurt", 120},  // Stale armour is dropped.
        {"攻击_0", 0, 二级, false, 1, 普通攻击, 击中, "", 100},
        {"攻击_0", 0, 二级, false, 1, 重型攻击, 击中, "GetHurt", 120},
        {"攻击_0", 0, 二级, true, 1, 重型攻击, 格挡, "", 0},
        {"攻击_0", 0, 三级, false, 1, 重型攻击, 击中, "", 100},
        {"攻击_0", 0, 三级, true, 0.71f, 破招攻击, 击中, "", 120},
        {"攻击_0", 0, 三级, true, 0.69f, 破招攻击, 破招, "Interrupt", 0},
    });
}

}  // namespace
}  // namespace thornveil
