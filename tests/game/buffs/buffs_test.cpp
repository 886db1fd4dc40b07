/*
 * Plays short fights for the player buffs and compares the outcome with the numbers printed on
 * their cards, so that a card and its effect cannot drift apart. AtEachLevel takes a card, parses
 * its description into a list, hands that list to the test's check, then lets the fight settle and
 * resets both fighters. The helpers below it drive the fight through keys and partner swings, and
 * read results from the partner's records. The last tests cover refusal, clean-up, number
 * formatting and font coverage.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/resources.hpp"
#include "engine/ui/text/typeface.hpp"
#include "game/buffs/ball_energy.hpp"
#include "game/hero/partner.hpp"

namespace thornveil {
namespace {

using enum KeyCode;
using enum HitType;
using enum 攻击类型;
using playtest::Session;
using testing::ElementsAre;

constexpr float kATK = 125;
constexpr float kCut = 1.4f;  // what a blow of the chain makes of it
constexpr float kMaxHP = 3588;
constexpr float kPartnerATK = 200;
constexpr float kPartnerHP = 5000;

const BuffClass& ClassOf(int id) {
    return PlayerBuff::playerBuffList().at(std::to_string(id));
}

/// The numbers that a player reads on a card, with percentages as shares.
std::vector<float> NumbersOn(const std::string& text) {
    std::vector<float> numbers;
    for (std::size_t at = 0; (at = text.find_first_of("0123456789", at)) != std::string::npos;) {
        std::size_t length = 0;
        // The search stops on a digit, so a sign in front is dropped, and stof reports how many
        // characters it used. "12.5%" becomes 0.125.
        const float number = std::stof(text.substr(at), &length);
        at += length;
        // When the number ends the text, the index equals the size, where a const string yields a
        // null character.
        numbers.push_back(text[at] == '%' ? number / 100 : number);
    }
    return numbers;
}

/// Each buff is held to the numbers on its own card, in a fight that is played with the keys.
class BuffTest : public HeroTest {
protected:
    using Card = const std::vector<float>&;

    void SetUp() override { Meet(); }

    /// Takes the buff's card three times, and calls `check` after each with the fighters fresh on their marks.
    void AtEachLevel(int id, const std::function<void(Card)>& check) {
        // An ASSERT inside the check leaves just that lambda, so the loop has to look for the
        // failure itself.
        for (int level = 1; level <= PlayerBuff::levelLimit && !HasFatalFailure(); ++level) {
            SCOPED_TRACE(level);
            Take(id);
            check(NumbersOn(ClassOf(id).GetTextData(level).description));
            // Guard and GuardPerfectly return with C still held, and delayed effects may be under
            // way, so the key is let go and three seconds pass before the reset.
            Session::Release(C);
            game->Run(3);
            Freshen();
        }
    }

    static void Take(int id) {
        // The card is offered with the level already held, or zero when the hero has none, so
        // repeated calls climb one level at a time.
        const PlayerBuff* held = PlayerBuff::HeldBy(Hero(), id);
        Session::Training().buffChoice.BindingBuff({&ClassOf(id), held ? held->level : 0});
    }

    void Freshen() {
        Hero().position({0, 0, 0});
        Hero().HP = kMaxHP;
        // A negative loss is a refill, and kClearWait goes in where the recovery wait is given.
        Hero().STRLoss(-9999, CombatModule::kClearWait);
        partner->position({kSwordLength, 0, 0});
        partner->HP = kPartnerHP;
        partner->STR = 2000;
        // Strike waits for this list to fill, so an old entry would end its wait before the new
        // blow lands.
        partner->taken.clear();
        partner->answers.clear();
    }

    void Strike() {
        game->Tap(X);
        ASSERT_TRUE(game->RunUntil([this] { return !partner->taken.empty(); }, 1));
    }
    void GuardPerfectly() {
        SwingUntil(普通攻击, 0.05f);
        Session::Press(C);
        // Erasing the action uses it up, so a later call cannot succeed on the record of an
        // earlier guard.
        ASSERT_TRUE(game->RunUntil([this] { return std::erase(actions, RoleActions::RaiseForce) > 0; }, 1));
    }
    void Guard(攻击类型 type, HitType expected) {
        Session::Press(C);
        game->Run(0.6f);
        partner->Swing(type);
        ASSERT_EQ(Answer(), expected);
    }
    std::optional<HitType> TakeBlow() {
        partner->Swing(普通攻击);
        return Answer();
    }

    // Counts from kPartnerHP, so it means something only while the partner's health was last set
    // by Freshen.
    float Dealt() const { return kPartnerHP - partner->HP; }
    static bool Shows(const std::string& effect) {
        // The clone must exist by now, since the lookup is used unchecked. False means that it is
        // there but not playing.
        return FindObject(effect + "(Clone)")->Get<ParticleSystem>()->IsPlaying();
    }
    static int Balls() {
        const auto isBall = [](const auto& object) { return object->template Get<BallEnergy>() != nullptr; };
        return static_cast<int>(std::ranges::count_if(Engine::Current().Objects().All(), isBall));
    }
};

TEST_F(BuffTest, TheHuntAddsDamageAndHealsOnCleanHitsOnly) {
    AtEachLevel(1, [&](Card card) {
        Hero().HP = 1000;
        Strike();
        // The plain blow is 1.4 * 125 = 175, so a share of 0.2 would make it 210. The heal below
        // is a share of the extra 35, not of the whole blow.
        EXPECT_NEAR(Dealt(), kCut * kATK * (1 + card[0]), 0.01f);
        EXPECT_NEAR(Hero().HP, 1000 + kCut * kATK * card[0] * card[1], 0.01f);
        EXPECT_TRUE(Shows("PlayerBuff_LineAttack"));
    });
    // The buff is still held after the last level, so a fenced blow shows that it adds no damage
    // of its own.
    partner->fences = true;
    Strike();
    EXPECT_EQ(Dealt(), 0);
}

TEST_F(BuffTest, AnOpponentWhomExtraDamageEmptiesIsFinishedByTheNextHit) {
    Take(1);
    // Leaves 176 health: the blow of 175 alone would spare one point, and the buff's extra damage
    // takes it.
    partner->HP = kCut * kATK + 1;
    Strike();
    ASSERT_EQ(partner->HP, 0);
    EXPECT_FALSE(Hero().ignoreAttack) << "no finisher is on offer yet";
    for (int taps = 0; taps < 10 && !partner->isDeath; ++taps) game->Tap(X, 0.2f);
    EXPECT_TRUE(partner->isDeath);
}

TEST_F(BuffTest, TheQuickBladeLastsItsTimeFromTheLatestRapidAttack) {
    AtEachLevel(2, [&](Card card) {
        EXPECT_EQ(Hero().ATK(), kATK);
        partner->position({15, 0, 0});
        game->Tap(X);
        // The second press comes 0.1 s after the first. At card[2] - 0.05 after it, a timer that
        // still ran from the first press would already be over, so the raised attack below proves
        // the restart.
        for (int presses = 0; presses < 2; ++presses) {
            game->Run(0.1f);
            game->Tap(A, 0);
        }
        ASSERT_EQ(std::erase(actions, RoleActions::RapidAttack), 2);
        EXPECT_EQ(Hero().ATK(), std::trunc(kATK * (1 + card[0])));
        EXPECT_FLOAT_EQ(Hero().currentAttributes.AttackSpeed, 1 + card[1]);
        game->Run(card[2] - 0.05f);
        EXPECT_GT(Hero().ATK(), kATK);
        game->Run(0.1f);
        EXPECT_EQ(Hero().ATK(), kATK);
    });
}

TEST_F(BuffTest, TheArmourCutWeakensABrokenOpponentAndItsEffectEndsWithHim) {
    // With a base defence of 1000, the loss of a share is large enough to be measured within one
    // point.
    partner->SetBaseAttributes({200, 1000, 5000, 2000, 1, 1});
    const auto breakHim = [&] {
        // Empties the partner's gauge of 2000, with 9 as the recovery wait, so that the perfect
        // guard meets a broken opponent.
        partner->STRLoss(2000, 9);
        GuardPerfectly();
    };
    AtEachLevel(3, [&](Card card) {
        breakHim();
        const double broken = Time().Now();
        EXPECT_NEAR(partner->DEF(), 1000 * (1 - card[0]), 1);
        EXPECT_NEAR(partner->MoveSpeed(), 1 - card[1], 1e-4f);
        // Defence back at its base value marks the end of the effect, and the time that took is
        // held to the card.
        game->RunUntil([&] { return partner->DEF() == 1000; }, 60);
        EXPECT_NEAR(Time().Now() - broken, card[2], 0.05);
    });

    breakHim();
    Session::Training().StopAllRoutines();
    Destroy(partner->Owner());
    game->Run(2.5f);
    EXPECT_FALSE(Shows("PlayerBuff_ArmorCut"));
}

TEST_F(BuffTest, TheStandInSavesTheHeroOnceACooldown) {
    AtEachLevel(4, [&](Card card) {
        Hero().HP = 1;
        ASSERT_EQ(TakeBlow(), 规避);
        // 1196 is a third of 3588.
        EXPECT_EQ(Hero().HP, 1196);
        game->Run(0.1f);
        EXPECT_NEAR(Dealt(), kATK * card[1], 0.01f);

        // Ages the buff without playing the fight. With the 0.1 s already run, about 0.9 s of
        // cooldown is left when the next loss comes, and the last update finishes it for the
        // following level.
        Hero().UpdateBuffs(card[2] - 1);
        Hero().HPLoss(9999);
        EXPECT_EQ(Hero().HP, 0) << "it is still cooling";
        Hero().UpdateBuffs(1);
    });
}

TEST_F(BuffTest, TheShockWaveReturnsPartOfAGuardedBlow) {
    AtEachLevel(5, [&](Card card) {
        Guard(普通攻击, 格挡);
        EXPECT_EQ(Dealt(), 0);
        // The guard itself costs the partner nothing; the wave reaches him a moment later, with a
        // share of his own attack of 200.
        game->Run(0.15f);
        EXPECT_NEAR(Dealt(), kPartnerATK * card[0], 0.01f);
    });
    Guard(普通攻击, 格挡);
    // Moved away between the guard and the wave, the partner is neither hurt nor shown the effect.
    partner->position({5, 0, 0});
    game->Run(0.15f);
    EXPECT_EQ(Dealt(), 0);
    EXPECT_FALSE(Shows("PlayerBuff_ShockWave"));
}

TEST_F(BuffTest, AWrestleChargesBallsThatStrikeOnceEachAndThenGo) {
    AtEachLevel(6, [&](Card card) {
        Guard(重型攻击, 招架);
        const float before = Hero().STR;
        // Counted as a difference, so balls left from an earlier level do not matter.
        const int earlier = Balls();
        ASSERT_TRUE(game->RunUntil([&] { return Balls() == earlier + 2; }, 2));
        // Read while C is still held, so it covers what the wrestle cost up to the second ball.
        // The two hits together deal the card's share of it.
        const float spent = before - Hero().STR;
        Session::Release(C);
        game->Run(0.6f);
        EXPECT_THAT(IdsTaken(), ElementsAre(-1, -1));
        EXPECT_NEAR(Dealt(), spent * card[0], 0.01f);
    });
    game->Run(10);
    EXPECT_EQ(Balls(), 0);
}

TEST_F(BuffTest, ABallPassesTheDeadAndLivesTwentySeconds) {
    partner->isDeath = true;
    Session::Training().StopAllRoutines();
    // A Ref turns false once its object is destroyed, which is how the end of the ball is seen
    // below.
    const Ref<BallEnergy> ball = RefTo(Instantiate("Effects/PlayerBuff_Vigilance").Get<BallEnergy>());
    ball->Owner().SetPosition({0, 1, 1});
    ball->Fire(Hero().attackTaget, {1, 0});
    game->Run(19.8f);
    ASSERT_TRUE(ball);
    EXPECT_FALSE(ball->_explosion->IsActive());
    game->Run(0.4f);
    EXPECT_FALSE(ball);
}

TEST_F(BuffTest, TheKeeperWidensBothWindowsAndGrowsTheGauge) {
    AtEachLevel(7, [&](Card card) {
        EXPECT_FLOAT_EQ(Hero().perfectDEF_U(), 0.2f * (1 + card[0]));
        EXPECT_FLOAT_EQ(Hero().perfectDEF_D(), 0.6f * (1 + card[0]));
        const int before = Hero().MaxSTR();
        GuardPerfectly();
        // Taken as a difference, so growth kept from an earlier level does not disturb it.
        EXPECT_EQ(Hero().MaxSTR() - before, card[1]);
    });
}

TEST_F(BuffTest, TheFatalOpeningRaisesTheKillLine) {
    AtEachLevel(8, [&](Card card) {
        for (const float margin : {5.0f, -5.0f}) {
            Freshen();
            // The line lies at a tenth of the hero's full health plus the card's share, so 358.8
            // plus the share of 3588. Five points above it no finisher is offered, five below it
            // one is.
            partner->HP = kMaxHP * (0.1f + card[0]) + margin;
            GuardPerfectly();
            EXPECT_EQ(Hero().ignoreAttack, margin < 0) << "whether the finisher is on offer";
            // C has to be up again before the second margin can press it for a new perfect guard.
            Session::Release(C);
            game->Run(4);
        }
    });
}

TEST_F(BuffTest, RecoveryWaitsAfterAWoundAndLeavesTheDeadAlone) {
    AtEachLevel(9, [&](Card card) {
        Hero().HP = 1000;
        ASSERT_EQ(TakeBlow(), 击中);
        const float wounded = Hero().HP;
        game->Run(card[0] - 0.1f);
        EXPECT_EQ(Hero().HP, wounded);
        // The run ends 2 s past the wait, so the gain is two seconds at card[1] of full health a
        // second. Dividing by that turns the tolerance into two percent.
        game->Run(2.1f);
        EXPECT_NEAR((Hero().HP - wounded) / (2 * kMaxHP * card[1]), 1, 0.02f);
    });
    Hero().HP = 1;
    TakeBlow();
    game->Run(10);
    EXPECT_EQ(Hero().HP, 0);
}

TEST_F(BuffTest, ConservationTradesEachGaugeForTheOther) {
    AtEachLevel(10, [&](Card card) {
        // Empties the gauge and holds natural recovery back for 9 s, so what is found in it after
        // the blow came from the buff.
        Hero().STRLoss(1250, 9);
        ASSERT_EQ(TakeBlow(), 击中);
        EXPECT_NEAR(Hero().STR, kPartnerATK * card[1], 0.01f);
        game->Run(1.5f);
        Freshen();
        Hero().HP = 1000;
        game->Tap(Z);
        // The move on Z spends 625, half of the full gauge of 1250, and the card's share of that
        // comes back as health.
        EXPECT_NEAR(Hero().HP, 1000 + 625 * card[0], 0.01f);
    });
}

TEST_F(BuffTest, TheStingTakesAShareOfTheWholeHealth) {
    AtEachLevel(11, [&](Card card) {
        Strike();
        EXPECT_NEAR(Dealt(), kCut * kATK + kPartnerHP * card[0], 0.01f);
    });
}

TEST_F(BuffTest, TalentCountsFromTheMomentItsCardIsTaken) {
    AtEachLevel(12, [&](Card card) {
        EXPECT_EQ(Hero().DEF(), 150 + std::trunc(150 * card[0]));
        Strike();
        // The raised attack is cut to a whole number before the blow multiplies it, so the
        // truncation must come first here too.
        EXPECT_NEAR(Dealt(), kCut * (kATK + std::trunc(kATK * card[0])), 0.01f);
    });
}

TEST_F(BuffTest, BuffsThatEndLeaveNothingBehindAndTakeNoDelayedStep) {
    const auto objects = [] { return Engine::Current().Objects().All().size(); };
    game->Run(10);  // What is left of the opponent whom the partner replaced goes first.
    const std::size_t before = objects();
    for (int id = 1; id <= 12; ++id) Take(id);
    Guard(重型攻击, 招架);
    ASSERT_TRUE(game->RunUntil([] { return Balls() == 2; }, 2));
    // The actions are raised directly, which sets off the buffs that answer them without playing
    // out the moves.
    Hero().RoleAction(RoleActions::RaiseForce);
    Hero().RoleAction(RoleActions::AfterDefence, HitData_Enemy{.hitData = {partner->position()}, .attack = 100});
    Hero().HPLoss(99999);               // Sets off the blast, and by ending the wrestle the first ball.
    const auto kept = Hero().buffList;  // Being ended must be enough, without being freed.
    Hero().ClearAllBuff();

    game->Run(25);
    // Balls report their hits as -1. Two were charged, so a single entry means that the second was
    // dropped with its buff.
    EXPECT_THAT(IdsTaken(), ElementsAre(-1));
    EXPECT_EQ(objects(), before);
    EXPECT_EQ(Hero().ATK(), kATK);
    EXPECT_EQ(Hero().MaxSTR(), 1250);
    EXPECT_EQ(Hero().perfectDEF_U(), 0.2f);
}

TEST_F(BuffTest, TwoBuffsRefuseAnyoneButTheHero) {
    for (const int id : {7, 8}) {
        std::vector<BuffState> heard;
        ClassOf(id).Create()->BindingBuff(partner.Get(), [&](BuffState state) { heard.push_back(state); });
        // A refusal is heard as End with no Start before it, and nothing is left in the partner's
        // list.
        EXPECT_THAT(heard, ElementsAre(BuffState::End));
        EXPECT_TRUE(partner->buffList.empty());
    }
}

using BuffCardTest = EngineTest;

TEST_F(BuffCardTest, NumbersAreWrittenTruly) {
    using Values = GlobalVariables::Table<Curve>;
    Resources::Load<GlobalVariables>("GlobalVariables")->buffValue =
        Values({{"a", Curve{{1, 3}, {2, 0.155f}, {3, 2.5f}}}, {"b", Curve{{1, 0.0625f}, {2, 0.1875f}, {3, 0.02f}}}});
    const BuffCurve a{"a"}, b{"b"};
    // Whole percentages are cut, not rounded: 0.155 gives 15.
    EXPECT_THAT((std::array{a.Percent(1), a.Percent(2)}), ElementsAre(300, 15));
    EXPECT_THAT((std::array{a.Decimal(1), a.Decimal(3)}), ElementsAre("3", "2.5"));
    // 6.25 and 18.75 are exact in binary, so they are true ties and go to the even digit: 6.2 and
    // 18.8. A zero after the point is dropped.
    EXPECT_THAT((std::array{b.FinePercent(1), b.FinePercent(2), b.FinePercent(3)}), ElementsAre("6.2", "18.8", "2"));
}

TEST_F(BuffCardTest, TheFontsHaveEveryCharacter) {
    std::string all = "斩杀X﹏X:!?";
    for (const auto& [id, buff] : PlayerBuff::playerBuffList()) {
        all += buff.GetTextData(1).title + buff.GetTextData(1).description;
    }
    Typeface& typeface = RunState<Typeface>();
    const auto missing = typeface.Draw(U'\U0010fffd', 24).coverage;
    // TakeCharacter removes one character from the front of rest, which ends the loop and leaves
    // the remaining text for the failure message.
    for (std::string_view rest = all; !rest.empty();) {
        const auto drawn = typeface.Draw(TakeCharacter(rest), 24).coverage;
        EXPECT_TRUE(!drawn.empty() && drawn != missing) << "before " << rest;
    }
}

}  // namespace
}  // namespace thornveil
