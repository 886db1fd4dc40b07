/*
 * Plays the boss's attacks one at a time, then whole sequences of them, and checks what lands,
 * what a guard draws out of him and how he takes blows. Meet places him and the hero, after which
 * a test either hands one routine to Face or calls Unleash and lets him choose for himself.
 * Results come from the inherited struckBy and states, or from subscriptions that sample each
 * frame or blow while the fight runs.
 */
#include <gmock/gmock.h>

#include "game/enemies/boss/enemy_boss.hpp"
#include "support/opponent_test.hpp"

namespace thornveil {
namespace {

using namespace ZavAI;
using playtest::Session;
using testing::IsSupersetOf;

class Boss : public OpponentTest {
protected:
    // Number 4 selects the boss, and the dynamic_cast to a reference in Warden throws if another
    // kind of opponent is standing there.
    void Meet(float gap = 2.4f, float heroX = 0) { Confront(4, gap, heroX); }
    static Enemy_Boss& Warden() { return dynamic_cast<Enemy_Boss&>(Opponent()); }
};

TEST_F(Boss, OpensWithHisThirdHeavyAttack) {
    Meet();
    Unleash();
    ASSERT_TRUE(game->RunUntil([] { return Warden().IsTag(Main::Attack); }));
    EXPECT_TRUE(Warden().IsName("B_3_1"));
}

TEST_F(Boss, EveryAttackReachesAHeroWhoStandsStill) {
    // Row index - 1 belongs to attack index. Six rows are StartAttack numbers, while the seventh
    // is the counter that C_A(1) plays.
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
        // merge moves the names out of states, so the set gathers the locks of all five attacks
        // for the single check at the end.
        all.merge(states);
    }
    // The follow-up of the second heavy attack comes only after a blow that has landed.
    Meet();
    // Started by hand rather than through Face, because the guard must stay down until B_2_3 is
    // reached and go up just then.
    Warden().StartRoutine(Warden().thread_Attack, Warden().B_2());
    ASSERT_TRUE(Reaches(Warden(), "B_2_3"));
    Session::Press(KeyCode::C);
    Hero()._animator->Play(Main::Defense);
    EXPECT_TRUE(Reaches(Warden(), "B_2_C"));

    EXPECT_THAT(all, IsSupersetOf({"A_1_A", "A_1_B", "A_2_A", "A_2_B", "A_2_C", "A_3_A", "B_2_A", "B_2_B", "B_3_A",
                                   "B_3_B", "B_3_C"}));
}

TEST_F(Boss, AGuardedLightAttackEscapesBackwardsOrWithNoRoomThroughTheHero) {
    // The first flag decides here: with it set, a guarded A_1 is followed by an escape, and with
    // it clear A_1 is the sole blow to land.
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
    // The leap is over by the time Face returns, so the height is taken from each played frame.
    const Subscription watch = game->framePlayed.Subscribe([&] { highest = std::max(highest, Warden().position().y); });
    Face(Warden().B_3(), Guard::Dropped);
    EXPECT_THAT(struckBy, IsSupersetOf({"B_3_2", "ghost"}));
    EXPECT_GT(highest, 1);
}

TEST_F(Boss, TheRedAfterimageHeHoldsIsNotTakenByTheOthersThatHeLeaves) {
    Meet(3.8f);
    // As many afterimages as his pool holds, asked for once the red one is out.
    bool crowded = false;
    const Subscription crowd = game->framePlayed.Subscribe([&] {
        // Alpha is left out of the comparison, so a red afterimage is recognised however far it
        // has faded.
        const bool red = std::ranges::any_of(Warden().phantoms, [](const Ref<Phantom>& phantom) {
            return phantom->IsShown() && phantom->color.WithAlpha(1) == Enemy_Boss::kRed;
        });
        // The exchange runs only once a red afterimage is showing, and it returns the old value,
        // so the pool is flooded exactly once and crowded stays false if red never appears.
        if (!red || std::exchange(crowded, true)) return;
        for (int i = 0; i < Warden().phantoms.length(); ++i) Warden().CreatePhantom(kWhite, 0);
    });
    Face(Warden().B_2(), Guard::Dropped);
    // Without this the test could pass although the pool had never been put under strain.
    EXPECT_TRUE(crowded);
    EXPECT_TRUE(struckBy.contains("ghost"));
}

TEST_F(Boss, AFirstSlashGuardedWhileHeLooksAwayStillCountsOnceHeTurnsBack) {
    for (const bool turnsBack : {false, true}) {
        Meet(3.8f);
        // -1 means that he has not looked away yet; from 0 upwards it counts the frames since he
        // did.
        int framesAway = -1;
        const Subscription away = Warden().Event_Hit.Subscribe([&](HitType answer) {
            // Only the first guarded slash turns him away; later guards must not restart the
            // count.
            if (answer != HitType::格挡 || framesAway >= 0) return;
            Warden().towards_Target(false);
            framesAway = 0;
        });
        const Subscription back = game->framePlayed.Subscribe([&] {
            // The count is raised in both runs, since turnsBack is tested last. In the run where
            // it is true he faces the hero again on the third frame.
            if (framesAway >= 0 && ++framesAway == 3 && turnsBack) Warden().towards_Target(true);
        });
        Face(Warden().B_2(), Guard::Dropped);
        EXPECT_GE(framesAway, 0);
        EXPECT_EQ(states.contains("B_2_2"), turnsBack);
    }
}

TEST_F(Boss, TheCountersTwoBlowsLeaveTimeToTurnBetweenThem) {
    // In the open he leaps over the hero, and facing a wall he leaps back.
    for (const float heroX : {0.0f, -18.0f}) {
        Meet(3.8f, heroX);
        double ghostAt = 0;
        double slashAt = 0;
        // Blows are told apart by their attack tag: the afterimage's goes into ghostAt, any other
        // into slashAt, and a later blow of the same sort overwrites the earlier time.
        const Subscription watch = Hero().Event_RoleAction.Subscribe([&](RoleActions action, const RoleValue& value) {
            if (action != RoleActions::UnderAttack) return;
            const bool ghost = std::get<HitData_Enemy>(value).hitData.tag_Attack == Phantom::TagName;
            (ghost ? ghostAt : slashAt) = Time().Now();
        });
        Face(Warden().B_3(), Guard::Dropped);
        // Needed for the next check to mean anything: were ghostAt still 0, the slash's own time
        // would pass for the gap. A missing slash makes the difference negative and fails there.
        EXPECT_GT(ghostAt, 0) << heroX;
        EXPECT_GT(slashAt - ghostAt, 0.4) << heroX;
    }
}

TEST_F(Boss, ASequenceIsThreeToFiveAttacksInAnAllowedOrder) {
    Meet();
    // The index moves on once after each attack.
    int last = 0;
    int attacks = 0;
    // Run as the condition of RunUntil, this also does work on each call: it refills the hero's
    // health so that he outlasts the sequence, and judges each change of attackIndex.
    const auto over = [&] {
        Hero().HP = Hero().MaxHP();
        if (const int next = Warden().attackIndex; next != last) {
            // After 1 to 3 the next may not be 2 or 3, and after a higher number it may not exceed
            // 4. So 2 then 5 and 5 then 4 pass, while 5 then 6 fails.
            EXPECT_TRUE(last <= 3 ? next != 2 && next != 3 : next <= 4) << last << " then " << next;
            last = next;
            ++attacks;
        }
        return !Warden().thread_Attack;
    };
    std::set<int> lengths;
    for (int sequence = 0; sequence < 16; ++sequence) {
        Unleash();
        ASSERT_TRUE(game->RunUntil([] { return bool(Warden().thread_Attack); }));
        // Taken afresh for each sequence, so that the change of index between two sequences is
        // neither counted nor judged.
        last = Warden().attackIndex;
        attacks = 0;
        ASSERT_TRUE(game->RunUntil(over, 60));
        lengths.insert(attacks);
    }
    // The sixteen sequences must between them show all three lengths and no other.
    EXPECT_THAT(lengths, testing::ElementsAre(3, 4, 5));
}

TEST_F(Boss, TakesBlowsByWhatHeIsDoing) {
    using enum 受伤反馈;
    using enum 攻击类型;
    using enum HitType;
    Meet(8);
    Warden().attackIndex = 1;
    // Neighbouring rows bracket the limits. In A_1 a heavy blow hurts him at 0.79 of the state but
    // is parried at 0.81, and in B_2_1 an armed break costs him an Interrupt at 0.69 endurance but
    // an After_Defense at 0.71.
    ExpectAnswers({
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
    });
}

}  // namespace
}  // namespace thornveil
