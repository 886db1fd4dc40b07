#include <gmock/gmock.h>

#include "game/combat/attack_detection.hpp"
#include "game/enemies/boss/enemy_boss.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

using namespace ZavAI;
using playtest::Session;
using testing::IsSupersetOf;

class Boss : public FightTest {
protected:
    enum class Guard { None, Held, Dropped };

    void Meet(float gap = 2.4f, float heroX = 0) {
        Begin(4, gap);
        Hero().position({heroX, 0, 0});
        Warden().position({heroX + gap, 0, 0});
        Hero().Event_RoleAction.Subscribe(Hero(), [this](RoleActions action, const RoleValue& value) {
            if (action != RoleActions::UnderAttack) return;
            const bool ghost = std::get<HitData_Enemy>(value).hitData.tag_Attack == Phantom::TagName;
            struckBy.emplace(ghost ? "ghost" : Warden().GetStateInfo().name);
        });
        states.clear();
        struckBy.clear();
    }

    /// Plays one attack to its end against a hero who faces him and never tires. A dropped guard stops heavy blows
    /// without a wrestle.
    void Face(Routine attack, Guard guard) {
        Session::Press(KeyCode::C, guard == Guard::Held);
        game->Run(0.3f);
        Warden().StartRoutine(Warden().thread_Attack, std::move(attack));
        const auto over = [&] {
            Hero().HP = Hero().MaxHP();
            Hero().STR = Hero().MaxSTR();
            Warden().STR = Warden().MaxSTR();
            Hero().forewarning = 1;
            Hero().direction_Right(Hero().TargetOnRight(Warden().Owner()));
            if (guard == Guard::Dropped) Hero().defenceTime = 1;
            states.emplace(Warden().GetStateInfo().name);
            return !Warden().thread_Attack;
        };
        ASSERT_TRUE(game->RunUntil(over, 30));
        game->RunUntil([&] { return !over(); }, 1.5f);
    }

    static Enemy_Boss& Warden() { return dynamic_cast<Enemy_Boss&>(Opponent()); }

    std::set<std::string> states;
    std::set<std::string> struckBy;
};

TEST_F(Boss, OpensWithHisThirdHeavyAttack) {
    Meet();
    Unleash();
    ASSERT_TRUE(game->RunUntil([] { return Warden().IsTag(Main::Attack); }));
    EXPECT_TRUE(Warden().IsName("B_3_1"));
}

TEST_F(Boss, EveryAttackReachesAHeroWhoStandsStill) {
    const std::vector<std::string> blows[] = {
        {"A_1"}, {"A_2"}, {"A_3"}, {"B_1_1", "B_1_2", "B_1_3"}, {"B_2_1", "B_2_3"}, {"B_3_1", "B_3_3", "B_3_2"},
        {"C_1"},
    };
    for (int index = 1; index <= 7; ++index) {
        Meet(index <= 3 ? 2.4f : 3.8f);
        Face(index == 7 ? Warden().C_A(1) : Warden().StartAttack(index, {}), Guard::None);
        EXPECT_THAT(struckBy, IsSupersetOf(blows[index - 1]));
    }
}

TEST_F(Boss, AHeldGuardMeetsEveryWrestleAndTheAttackGoesOnAfterIt) {
    std::set<std::string> all;
    for (const int index : {1, 2, 3, 5, 6}) {
        Meet();
        Face(Warden().StartAttack(index, {}), Guard::Held);
        all.merge(states);
    }
    // The follow-up of the second heavy attack comes only after a blow that has landed.
    Meet();
    Warden().StartRoutine(Warden().thread_Attack, Warden().B_2());
    ASSERT_TRUE(Reaches(Warden(), "B_2_3"));
    Session::Press(KeyCode::C);
    Hero()._animator->Play(Main::Defense);
    EXPECT_TRUE(Reaches(Warden(), "B_2_C"));

    EXPECT_THAT(all, IsSupersetOf({"A_1_A", "A_1_B", "A_2_A", "A_2_B", "A_2_C", "A_3_A", "B_2_A", "B_2_B", "B_3_A",
                                   "B_3_B", "B_3_C"}));
}

TEST_F(Boss, AGuardedLightAttackEscapesBackwardsOrWithNoRoomThroughTheHero) {
    const std::array<bool, 2> atOnce{true, true};
    // In the corner that he faces there is no room ahead, and in the other none behind.
    Meet(2.4f, -19.5f);
    Face(Warden().StartAttack(1, atOnce), Guard::Dropped);
    EXPECT_THAT(struckBy, IsSupersetOf({"A_1", "C_1"}));

    Meet(2.4f, 15);
    Face(Warden().StartAttack(1, atOnce), Guard::Dropped);
    EXPECT_THAT(struckBy, IsSupersetOf({"A_1", "C_2"}));

    Meet();
    Face(Warden().StartAttack(1, std::array{false, true}), Guard::Dropped);
    EXPECT_THAT(struckBy, testing::ElementsAre("A_1"));
}

TEST_F(Boss, AStoppedSecondSlashSendsARedAfterimageAndTheThirdAttackLeapsToo) {
    Meet(3.8f);
    Face(Warden().B_2(), Guard::Dropped);
    EXPECT_THAT(struckBy, IsSupersetOf({"B_2_1", "B_2_2", "ghost"}));

    Meet(3.8f);
    float highest = 0;
    const Subscription watch = game->framePlayed.Subscribe([&] { highest = std::max(highest, Warden().position().y); });
    Face(Warden().B_3(), Guard::Dropped);
    EXPECT_THAT(struckBy, IsSupersetOf({"B_3_2", "ghost"}));
    EXPECT_GT(highest, 1);
}

TEST_F(Boss, TakesBlowsByWhatHeIsDoing) {
    using enum 受伤反馈;
    using enum 攻击类型;
    using enum HitType;
    const struct {
        const char* state;
        float at;
        受伤反馈 level;
        bool armed;
        float endurance;
        攻击类型 type;
        HitType answer;
        const char* reaction;  ///< Empty when he goes on.
        float damage;
    } cases[] = {
        {"静止或移动", 0, 一级, false, 1, 普通攻击, 格挡, "After_Defense", 0},
        {"静止或移动", 0, 一级, false, 0, 普通攻击, 破招, "Interrupt", 0},
        {"Dashing", 0, 一级, false, 1, 普通攻击, 击中, "", 120},
        {"Dashing", 0, 零级, false, 1, 普通攻击, 规避, "", 0},
        {"A_1", 0, 一级, false, 1, 普通攻击, 击中, "", 100},
        {"A_1", 0, 二级, false, 1, 普通攻击, 格挡, "After_Defense", 0},
        {"A_1", 0.79f, 二级, false, 1, 重型攻击, 击中, "GetHurt", 120},
        {"A_1", 0.81f, 二级, false, 1, 重型攻击, 破招, "After_Defense", 0},
        {"B_2_1", 0, 三级, false, 1, 重型攻击, 击中, "", 120},
        {"B_2_1", 0, 三级, true, 0.69f, 破招攻击, 破招, "Interrupt", 0},
        {"B_2_1", 0, 三级, true, 0.71f, 破招攻击, 破招, "After_Defense", 0},
    };
    Meet(8);
    for (const auto& test : cases) {
        Enemy_Boss& boss = Warden();
        boss.currentAttributes.DEF = 0;
        boss.HP = 5000;
        boss.STR = test.endurance * boss.MaxSTR();
        boss.attackIndex = 1;
        boss._animator->Play(test.state, Entry::Normalised(test.at));
        boss.getHurtLevel = test.level;
        boss._weapon->SetActive(test.armed ? 104 : 0, false);

        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(boss.ReceiveAttack({.transform = Hero().Owner(), .type_Attack = test.type, .attack = 120}),
                  test.answer);
        EXPECT_EQ(boss._animator->Next().name, test.reaction);
        EXPECT_FLOAT_EQ(5000 - boss.HP, test.damage);
    }
}

}  // namespace
}  // namespace thornveil
