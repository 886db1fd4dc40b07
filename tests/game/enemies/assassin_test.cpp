/*
 * Plays fights against the assassin and checks his attack sequences, reach, darts, charge,
 * wrestles and answers to blows. The fixture watches each played frame and records the attack
 * states he enters and his state whenever the hero is hurt, healing the hero at once so that a
 * fight can go on. Most tests set both fighters up with Place or Open, let a state run through
 * with PlayOut and then compare the two records. Others let him fight freely through Unleash.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/enemies/assassin/enemy_assassin.hpp"
#include "game/enemies/dart.hpp"
#include "support/opponent_test.hpp"

namespace thornveil::ZavAI {
namespace {

using playtest::Session;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kAssassin = 3;

class Assassin : public OpponentTest {
protected:
    Assassin() {
        Begin(kAssassin, 2);
        watching_ = game->framePlayed.Subscribe([this] {
            const std::string_view state = Opponent().GetStateInfo().name;
            // Recorded only when the state changes, so an attack that lasts many frames is entered
            // once. The last state is kept for other states too, so the same attack counts again
            // after something came between.
            if (Opponent().IsTag(Main::Attack) && state != shown_) attacks.emplace_back(state);
            shown_ = state;
            // Must come before the healing below, or the wound would be lost. Two blows within one
            // frame count as one.
            if (Hero().HP < static_cast<float>(Hero().MaxHP())) wounds.emplace_back(state);
            Hero().HP = static_cast<float>(Hero().MaxHP());
        });
    }

    /// Both at rest, fresh, and face to face.
    void Place(float x, float heroX = 0) {
        Opponent().Initialization();
        // Intervals this long keep him from attacking or dashing on his own while a test sets the
        // scene.
        Opponent().interval_ATK = Opponent()._mobileModules.dashTime = 9999;
        Opponent()._animator->Play(Main::MoveOrIdle);
        // Darts from an earlier attempt must have landed first, or they could hurt the hero in the
        // new one.
        game->RunUntil([] { return Hero().IsTag(Main::Unrestricted) && FlyingDarts() == 0; }, 2);
        for (const auto [fighter, at] : {std::pair<CombatModule*, float>{&Hero(), heroX}, {&Opponent(), x}}) {
            fighter->position({at, 0, 0});
            fighter->_rigidbody2D->SetVelocity({0, 0});
            fighter->STR = static_cast<float>(fighter->MaxSTR());
        }
        Hero().direction_Right(x > heroX);
        Opponent().towards_Target(true);
        // Cleared last, because the wait above plays frames that may add to both records.
        attacks.clear();
        wounds.clear();
    }

    /// Has him draw sequences until one opens with `state`.
    void Open(std::string_view state, float x, float heroX = 0) {
        // The sequence is drawn at random, so he is put back and draws again until the wanted
        // attack comes first.
        for (int draw = 0; draw < 100; ++draw) {
            Place(x, heroX);
            Opponent().StartAttackSequence();
            if (Reaches(Opponent(), state, 0.15f)) return;
        }
        // Leaves only this helper; the calling test is marked as failed but runs on.
        FAIL() << "he never opens with " << state;
    }

    void PlayOut(std::string_view state) {
        ASSERT_TRUE(Reaches(Opponent(), state, 5));
        // A state being blended into counts as still playing, so this does not stop early during a
        // transition.
        game->RunUntil([&] { return !Opponent().IsName(state) && !Opponent().NextName(state); });
    }

    // Includes darts that have come to rest, which FlyingDarts leaves out.
    static std::vector<const Dart*> Darts() {
        std::vector<const Dart*> darts;
        for (const auto& object : Engine::Current().Objects().All()) {
            if (const Dart* dart = object->Get<Dart>()) darts.push_back(dart);
        }
        return darts;
    }
    static long FlyingDarts() { return std::ranges::count_if(Darts(), &Dart::isActive); }

    std::vector<std::string> attacks;  ///< The attack states that he has entered.
    std::vector<std::string> wounds;   ///< His state each time that the hero was hurt.

private:
    Subscription watching_;
    std::string_view shown_;
};

TEST_F(Assassin, ASequenceIsThreeOrFourAttacksAndNeverTheSameTwiceRunning) {
    std::set<size_t> lengths;
    std::set<std::string> drawn;
    Unleash();
    for (int sequence = 0; sequence < 10; ++sequence) {
        attacks.clear();
        // thread_Attack is set for as long as a sequence runs, so the two waits mark its start and
        // its end.
        ASSERT_TRUE(game->RunUntil([] { return static_cast<bool>(Opponent().thread_Attack); }));
        ASSERT_TRUE(game->RunUntil([] { return !Opponent().thread_Attack; }, 40));
        EXPECT_NEAR(Opponent().interval_ATK / Opponent().parameters.attackInterval, 1, 0.31f);
        EXPECT_FALSE(Opponent().fight());

        // Drops the dodge and dash attacks and the second stage of the charge, which follow from
        // other moves, so that only the drawn attacks are counted and compared.
        std::erase_if(attacks,
                      [](const std::string& name) { return name.ends_with("Attack") || name == "Attack_4_2"; });
        EXPECT_EQ(std::ranges::adjacent_find(attacks), attacks.end());
        lengths.insert(attacks.size());
        drawn.insert(attacks.begin(), attacks.end());
    }
    // Ten sequences must between them show both lengths and all four attacks.
    EXPECT_THAT(lengths, ElementsAre(3, 4));
    EXPECT_THAT(drawn, ElementsAre("Attack_1", "Attack_2", "Attack_3", "Attack_4_1"));
}

TEST_F(Assassin, EveryBlowAndThrowLandsOnAStillHeroFromEitherEndOfItsRange) {
    const std::tuple<const char*, Enemy_Assassin::Reach, size_t> cases[] = {
        {"Attack_1", Enemy_Assassin::kBladeReach, 3},
        {"Attack_2", Enemy_Assassin::kBladeReach, 3},
        {"Attack_3", Enemy_Assassin::kDartReach, 2},
        {"Attack_4_1", Enemy_Assassin::kChargeReach, 1},
    };
    for (const auto& [state, reach, blows] : cases) {
        const AttackEntry range = Opponent().AttackAttributes[reach];
        // Tries him just inside the near limit on the right and just inside the far limit on the
        // left: a range of 1 to 3 would give 1.05 and -2.95.
        for (const float x : {range.minDistance + 0.05f, 0.05f - range.maxDistance}) {
            SCOPED_TRACE(fmt::format("{} from {}", state, x));
            Open(state, x);
            PlayOut(state);
            EXPECT_GE(wounds.size(), blows);
        }
    }
}

TEST_F(Assassin, DartsCostAThirdOfHisAttackEachAndLieHarmlessWhereTheyFall) {
    Open("Attack_3", 5);
    // The darts must miss the hero to end up on the ground, and the long recovery wait keeps his
    // strength from refilling before it is compared.
    Hero().ignoreAttack = true;
    Opponent().recovery_Wait_STR = 99;
    PlayOut("Attack_3");
    // The division is a whole-number one for each dart: an attack of 100 would cost 33 four times,
    // 132 in all.
    const int cost = Opponent().ATK() / 3;
    EXPECT_EQ(Opponent().STR, Opponent().MaxSTR() - 4 * cost);
    ASSERT_THAT(Darts(), SizeIs(4));

    Place(15);
    // Switched back on before the hero is put on each dart in turn; otherwise the empty wound list
    // would prove nothing.
    Hero().ignoreAttack = false;
    game->Run(1);
    for (const Dart* dart : Darts()) {
        EXPECT_NEAR(dart->Owner().Position().y, 0, 0.2f);
        Hero().position({dart->Owner().Position().x, 0, 0});
        game->Run(0.1f);
    }
    EXPECT_THAT(wounds, SizeIs(0));
}

TEST_F(Assassin, OverHisToleranceHeOpensByLeapingBackWithADart) {
    Place(1.5f);
    // Three times the limit, so the leap must come first whatever he draws.
    Opponent().parameters.getHurtTime = 3 * Opponent().parameters.maxTolerance;
    Opponent().StartAttackSequence();
    PlayOut("Dodge_Attack");
    EXPECT_EQ(attacks.at(0), "Dodge_Attack");
    EXPECT_GT(Opponent().position().x, 4);
    EXPECT_THAT(wounds, ElementsAre("Dodge_Attack"));
}

TEST_F(Assassin, HisThrustOutOfADashLandsAndCanBeTradedWith) {
    Unleash();
    ASSERT_TRUE(Reaches(Opponent(), "Dash_Attack", 90));
    EXPECT_EQ(Opponent().GetState(), 敌人状态::硬直);
    PlayOut("Dash_Attack");
    EXPECT_THAT(wounds, testing::Contains("Dash_Attack"));
}

TEST_F(Assassin, AChargeThatLandsGoesThroughAllItsStagesWhereverTheWallsAre) {
    // Once in the open, once with him on the outer side to the right, and once with the hero on
    // the outer side to the left.
    for (const auto [x, heroX] : {std::pair{4.0f, 0.0f}, {19, 15.5f}, {-15.5f, -19}}) {
        SCOPED_TRACE(fmt::format("from {} at {}", x, heroX));
        Open("Attack_4_1", x, heroX);
        ASSERT_TRUE(game->RunUntil([&] { return attacks.size() == 4; }));
        EXPECT_THAT(attacks, ElementsAre("Attack_4_1", "Dodge_Attack", "Attack_4_2", "Dodge_Attack"));
    }
}

TEST_F(Assassin, AChargeThatMissesEndsThereDisarmedEvenAgainstAWall) {
    Open("Attack_4_1", 15.5f, 19.5f);
    // Set only after the charge has begun, so that it passes the hero by. The later stages must
    // then stay away, and his weapon must be switched off.
    Hero().ignoreAttack = true;
    ASSERT_TRUE(game->RunUntil([] { return Opponent().getHurtLevel == 受伤反馈::一级; }));
    EXPECT_FALSE(Opponent()._weapon->isActive());
    EXPECT_THAT(attacks, ElementsAre("Attack_4_1"));
}

TEST_F(Assassin, EachHeavyBlowLocksIntoItsOwnWrestleAndTheAttackGoesOn) {
    struct Case {
        const char* opening;
        float gap;
        const char* attack;
        const char* hold;
        const char* heroHold;
        const char* next;
        float resumeAt;
    };
    // The last two rows open alike, but the guard goes up at a different stage. Attack_4_2 comes
    // only after the first charge has landed, so there the hero must take that blow unguarded.
    const Case cases[] = {
        {"Attack_1", 1.5f, "Attack_1", "ATK_1_EX", "Defense_U_EX", "Attack_1", 0.24f},
        {"Attack_2", 1.5f, "Attack_2", "ATK_2_EX", "Defense_D_EX", "Attack_2", 0.65f},
        {"Attack_4_1", 4, "Attack_4_1", "ATK_4_1_EX", "Defense_M_EX", "Dodge_Attack", 0},
        {"Attack_4_1", 4, "Attack_4_2", "ATK_4_2_EX", "Defense_M_EX", "Dodge_Attack", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hold);
        Open(c.opening, c.gap);
        ASSERT_TRUE(Reaches(Opponent(), c.attack));
        Session::Press(KeyCode::C);
        ASSERT_TRUE(game->RunUntil([] {
            // Refilled at each check so that neither fighter runs out of strength before the
            // blades lock.
            Hero().STR = static_cast<float>(Hero().MaxSTR());
            Opponent().STR = static_cast<float>(Opponent().MaxSTR());
            return Opponent().inWrestle;
        }));
        game->Run(0.3f);
        EXPECT_TRUE(Reaches(Opponent(), c.hold, 0.1f));
        EXPECT_TRUE(Reaches(Hero(), c.heroHold, 0.1f));

        Session::Release(KeyCode::C);
        ASSERT_TRUE(game->RunUntil([&] { return !Opponent().inWrestle && Reaches(Opponent(), c.next, 0.1f); }, 2));
        const Animator& animator = *Opponent()._animator;
        // During a blend the state he resumes is the next one, not the current one. Attack_1 goes
        // on from about 0.24 of its length, whereas Dodge_Attack starts from the beginning.
        EXPECT_NEAR((animator.IsInTransition() ? animator.Next() : animator.Current()).normalisedTime, c.resumeAt,
                    0.05f);
        EXPECT_TRUE(Opponent().thread_Attack);
    }
}

TEST_F(Assassin, HeAimsAtTheHerosHipsAndAtTheOriginWhenThereIsNoHero) {
    const auto& assassin = dynamic_cast<const Enemy_Assassin&>(Opponent());
    const Vec2 hips = assassin.GetTargetHipsPosition();
    EXPECT_NEAR(hips.x, Hero().position().x, 0.5f);
    EXPECT_GT(hips.y, 0.5f);

    // Takes the hero out of the global reference for one call. The check below does not end the
    // test when it fails, so the hero is put back either way.
    const Ref<Main> hero = std::exchange(Main::_main(), {});
    // Starts away from zero, so the origin can only come from the call itself.
    Vec2 aim(1);
    EXPECT_NO_THROW(aim = assassin.GetTargetHipsPosition());
    Main::_main() = hero;
    EXPECT_EQ(aim, Vec2(0));
}

TEST_F(Assassin, HisHitRules) {
    using enum 受伤反馈;
    using enum 攻击类型;
    using enum HitType;
    // The rows for Attack_2 with 0.5 and 0.49 differ in nothing else and pin the limit: at 0.5 the
    // blow hits for 120, just below it the answer is 破招. The two Attack_1 rows differ only in the
    // kind of attack, and the heavy one hits where the other gets 破招.
    ExpectAnswers({
        {"Dashing", 0, 零级, false, 1, 普通攻击, 规避, "", 0},
        {Main::MoveOrIdle, 0, 一级, false, 1, 普通攻击, 格挡, "After_Defense", 0},
        {Main::MoveOrIdle, 0, 一级, false, 0, 普通攻击, 破招, "Interrupt", 0},
        {"GetHurt", 0, 一级, false, 1, 普通攻击, 击中, "GetHurt", 120},
        {"Attack_2", 0, 二级, true, 1, 破招攻击, 格挡, "After_Defense", 0},
        {"Attack_2", 0, 二级, false, 0.5f, 破招攻击, 击中, "", 120},
        {"Attack_2", 0, 二级, false, 0.49f, 破招攻击, 破招, "Interrupt", 0},
        {"Attack_1", 0, 三级, true, 0.49f, 破招攻击, 破招, "Interrupt", 0},
        {"Attack_1", 0, 三级, true, 0.49f, 重型攻击, 击中, "", 120},
        {"Attack_4_1", 0, 三级, false, 0, 破招攻击, 击中, "", 120},
    });
    // From behind, not even a dash saves him.
    Opponent().towards_Target(false);
    // The same values as the first row above, which there gave 规避 and no damage.
    ExpectAnswers({{"Dashing", 0, 零级, false, 1, 普通攻击, 击中, "GetHurt", 120}});
}

}  // namespace
}  // namespace thornveil::ZavAI
