/*
 * Tests an opponent who fights with a sword and a shield: the reach of his attacks, the locks they
 * form with a guard, his chains, and when the shield is armed or disarmed. A test places him with
 * Confront, or with Begin when it needs a seed, then plays a whole attack through Face or merely
 * sets one going with Start and steps the game itself. The second way serves tests that must act
 * in the middle of an attack, such as raising the guard or dashing.
 */
#include <gmock/gmock.h>

#include "game/enemies/shield/enemy_sword_shield.hpp"
#include "support/opponent_test.hpp"

namespace thornveil {
namespace {

using namespace ZavAI;
using testing::Contains;
using testing::IsSupersetOf;

// The values are passed to StartAttack as its index, so their order must match the numbering
// there.
enum Attack { kA1, kA2, kA3, kCharge, kLeap, kRush, kLunge };

class Shieldbearer : public OpponentTest {
protected:
    static Enemy_Sword_Shield& Soldier() { return dynamic_cast<Enemy_Sword_Shield&>(Opponent()); }
    static void Start(Attack attack) {
        // Returns at once with the attack running under thread_Attack, so the caller has to play
        // the frames.
        Soldier().StartRoutine(Soldier().thread_Attack, Soldier().StartAttack(attack, false));
    }
    bool ShieldIsArmed() {
        return game->RunUntil([] { return Soldier()._shield->isActive(); }, 3);
    }
};

TEST_F(Shieldbearer, EachAttackReachesAStillHero) {
    const std::tuple<Attack, float, std::vector<std::string>> attacks[] = {
        {kA1, 2.3f, {"A_1"}},       {kA2, 2.3f, {"A_2"}},       {kA3, 2.3f, {"A_3"}}, {kCharge, 4.3f, {"B_2"}},
        {kLeap, 5, {"C_1", "C_2"}}, {kRush, 4, {"D_1", "D_2"}}, {kLunge, 3, {"B_4"}},
    };
    for (const auto& [attack, gap, blows] : attacks) {
        Confront(2, gap);
        Face(Soldier().StartAttack(attack, false), Guard::None);
        EXPECT_THAT(struckBy, IsSupersetOf(blows));
    }
}

TEST_F(Shieldbearer, EachHeavyCutLocksWithAGuardRaisedToMeetIt) {
    // The leap's C_2 appears twice because the moment of meeting decides the lock: from its start
    // it gives D_EX, and past 0.4 it gives E_EX.
    const std::tuple<Attack, float, const char*, float, const char*, const char*, float> cuts[] = {
        {kA1, 2, "A_1", 0, "A_EX", "Defense_D_EX", 1.5f},   {kA3, 2, "A_3", 0, "B_EX", "Defense_U_EX", 1.2f},
        {kRush, 4, "D_2", 0, "C_EX", "Defense_U_EX", 1.3f}, {kLeap, 5, "C_2", 0, "D_EX", "Defense_D_EX", 1.3f},
        {kRush, 4, "D_1", 0, "F_EX", "Defense_D_EX", 2},    {kLeap, 5, "C_2", 0.4f, "E_EX", "Defense_U_EX", 1.5f},
    };
    for (const auto& [attack, gap, state, from, hold, guard, spacing] : cuts) {
        SCOPED_TRACE(hold);
        Confront(2, gap);
        // Lets the earlier part of the attack pass through the hero. D_1, for one, would otherwise
        // meet him before D_2 is reached.
        Hero().ignoreAttack = true;
        Start(attack);
        ASSERT_TRUE(game->RunUntil([&] { return Soldier().IsName(state) && Soldier().NormalisedTime() > from; }));
        Hero().ignoreAttack = false;
        // The attack may have carried the soldier past him, and the guard has to face the cut.
        Hero().direction_Right(Hero().TargetOnRight(Soldier().Owner()));
        game->Press(KeyCode::C);
        ASSERT_TRUE(Reaches(Soldier(), hold));
        EXPECT_TRUE(Reaches(Hero(), guard));

        // The lock holds them at its spacing, whatever either was doing as the blades met.
        game->Run(0.3f);
        EXPECT_NEAR(std::abs(Soldier().position().x - Hero().position().x), spacing, 0.3f);
        game->Release(KeyCode::C);
        EXPECT_TRUE(Reaches(Soldier(), Main::MoveOrIdle));
        EXPECT_TRUE(Soldier().IsEnabled() && !Soldier().ignoreAttack);
    }
}

TEST_F(Shieldbearer, TakesBlowsByWhatHeIsDoing) {
    using enum 受伤反馈;
    using enum 攻击类型;
    using enum HitType;
    Confront(2, 8);
    // The armed rows at 0.71 and 0.69 bracket the endurance below which a breaking blow gets
    // through the guard and interrupts him.
    ExpectAnswers({
        {"Dashing", 0, 零级, false, 1, 破招攻击, 规避, "", 0},
        {"静止或移动", 0, 一级, false, 1, 普通攻击, 格挡, "After_Defense", 0},
        {"静止或移动", 0, 一级, false, 0, 普通攻击, 破招, "Interrupt", 0},
        {"A_2", 0, 二级, false, 0.1f, 破招攻击, 击中, "", 120},
        {"A_2", 0, 二级, true, 0.1f, 破招攻击, 格挡, "", 0},
        {"A_1", 0, 三级, false, 1, 重型攻击, 击中, "", 120},
        {"A_1", 0, 三级, true, 0.71f, 破招攻击, 格挡, "After_Defense", 0},
        {"A_1", 0, 三级, true, 0.69f, 破招攻击, 破招, "Interrupt", 0},
        {"GetHurt", 0, 一级, false, 1, 普通攻击, 击中, "GetHurt", 120},
    });

    CombatAiParameters& parameters = Soldier().parameters;
    // Pressure changes the answer to one and the same blow: he flinches with none, takes it
    // without flinching at 1.5 times his tolerance, and guards at 2.1 times.
    parameters.getHurtTime = 1.5f * parameters.maxTolerance;
    ExpectAnswers({{"GetHurt", 0, 一级, false, 1, 普通攻击, 击中, "", 120}});
    parameters.getHurtTime = 2.1f * parameters.maxTolerance;
    ExpectAnswers({{"GetHurt", 0, 一级, false, 1, 普通攻击, 格挡, "After_Defense", 0}});

    for (const auto [level, armed] : {std::pair{一级, false}, {二级, false}, {三级, true}}) {
        // Turns his back on the hero, who stands to his left. From behind, each of these blows
        // lands and makes him flinch, even when he is armed at the third level.
        Soldier().direction_Right(true);
        ExpectAnswers({{"静止或移动", 0, level, armed, 1, 普通攻击, 击中, "GetHurt", 120}});
    }
}

TEST_F(Shieldbearer, ChainsFourOrFiveAttacksAndNeverOpensTheSameWayTwice) {
    Confront(2, 4);
    Hero().ignoreAttack = true;
    Unleash();
    for (int chain = 0, opener = 0; chain < 8; ++chain) {
        ASSERT_TRUE(game->RunUntil([] { return Soldier().thread_Attack.IsRunning(); }));
        std::vector<std::string_view> clips;
        const auto noteClip = [&] {
            const StateInfo next = Soldier()._animator->Next();
            // C_2 and D_2 are the second halves of the leap and the rush, so counting them would
            // make one attack look like two.
            const bool isStep = next.IsTag(Main::Attack) && !next.IsName("C_2") && !next.IsName("D_2");
            // The same clip is seen over many frames and is noted only when it changes.
            if (isStep && (clips.empty() || clips.back() != next.name)) clips.push_back(next.name);
            return !Soldier().thread_Attack;
        };
        ASSERT_TRUE(game->RunUntil(noteClip, 40));
        EXPECT_THAT(clips.size(), testing::AnyOf(4, 5));
        // exchange hands back the index of the previous chain while storing this one for the next
        // round; the first chain is compared with 0.
        EXPECT_NE(Soldier().attackIndex, std::exchange(opener, Soldier().attackIndex));
    }
}

TEST_F(Shieldbearer, TheChargeSkipsToItsCutOnceTheShieldHasStruck) {
    Confront(2, 2.5f);
    game->Press(KeyCode::C);
    Start(kCharge);
    ASSERT_TRUE(ShieldIsArmed());
    // While the shield is armed he is on the terrain layer.
    EXPECT_EQ(Soldier().Owner().layer, kTerrainLayer);
    ASSERT_TRUE(game->RunUntil([&] { return !struckBy.empty(); }, 0.3f));
    // The shield's contact moves the clip on to 0.55, where the cut begins, and disarms the
    // shield.
    EXPECT_NEAR(Soldier().NormalisedTime(), 0.55f, 0.02f);
    EXPECT_FALSE(Soldier()._shield->isActive());
}

TEST_F(Shieldbearer, AShieldBlowIsForeseenAndThenLandsAsTheShields) {
    for (const auto& [attack, gap] : {std::pair{kA2, 1.3f}, {kA2, 2.35f}, {kCharge, 4.0f}}) {
        Confront(2, gap);
        // Turned away from the soldier, who stands on the right.
        Hero().direction_Right(false);
        Start(attack);
        ASSERT_TRUE(game->RunUntil([] { return Hero().inForewarning; }, 3));
        EXPECT_TRUE(Soldier()._shield->isActive());
        EXPECT_TRUE(struckBy.empty());

        ASSERT_TRUE(game->RunUntil([&] { return !struckBy.empty(); }, 1));
        EXPECT_EQ(Soldier()._weapon->attributeID, 0) << "the sword has not been armed yet";
        // The second attack uses entry 0 and the charge entry 2, so damage from the wrong entry
        // would show here.
        const float damage = Soldier().AttackAttributes[attack == kA2 ? 0 : 2].attack * Soldier().ATK();
        // Defence scales the blow by 200 / (DEF + 200): at a DEF of 200, a blow of 100 takes 50.
        EXPECT_NEAR(Hero().MaxHP() - Hero().HP, damage * 200 / (Hero().DEF() + 200), 1);
    }
}

TEST_F(Shieldbearer, BeingBrokenOffDisarmsTheShield) {
    Confront(2, 4);
    Start(kCharge);
    ASSERT_TRUE(ShieldIsArmed());
    // Called directly, so the shield has to be disarmed within the call and not on a later frame.
    Soldier().GetHurt({.transform = RefTo(Hero().Owner())});
    EXPECT_FALSE(Soldier()._shield->isActive());
}

TEST_F(Shieldbearer, AnswersADashInTheMiddleOfAShortAttack) {
    for (const KeyCode way : {KeyCode::LeftArrow, KeyCode::RightArrow}) {
        std::set<std::string> answers;
        // His answer depends on chance, so five seeds are played and their answers gathered.
        for (std::uint64_t seed = 1; seed <= 5; ++seed) {
            Begin(2, 2.3f, {.seed = seed});
            Start(kA3);
            game->Press(way);
            game->Run(0.5f);
            // Puts the hero at the same spot before each dash, however far he has walked by then.
            Hero().position({-1.5f, 0, 0});
            game->Tap(KeyCode::Z);
            game->Run(0.35f);
            answers.emplace(Soldier().GetStateInfo().name);
        }
        const bool flees = way == KeyCode::LeftArrow;
        // The sets must be equal: dashing away draws B_1 alone, while dashing in must draw both
        // B_4 and E among the five seeds and nothing else.
        EXPECT_EQ(answers, (flees ? std::set<std::string>{"B_1"} : std::set<std::string>{"B_4", "E"}));
    }
}

TEST_F(Shieldbearer, WithHisBackToTheWallHeLungesThroughTheHeroToMakeRoom) {
    // He starts at 19, close to the wall. The leap is what is asked for, but B_4 has to come first
    // to give him the room for C_1.
    Confront(2, 1.5f, 17.5f);
    Face(Soldier().StartAttack(kLeap, false), Guard::None);
    EXPECT_THAT(struckBy, Contains("B_4"));
    EXPECT_THAT(states, Contains("C_1"));
}

}  // namespace
}  // namespace thornveil
