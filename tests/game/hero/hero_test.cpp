/*
 * Plays the hero against a scripted partner and checks his moves, gauge costs, guards, wrestles,
 * finishers and death, mostly by pressing keys and letting frames run. Each test starts its fights
 * with Meet, which begins anew and replaces the opponent, so whatever a test sets on the partner
 * has to be set after it. Swing or SwingUntil starts a blow; Answer plays on until the hero's
 * reply to it is recorded and empties the list for the next one. Raised and IdsTaken read what was
 * gathered along the way.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "game/data/motion.hpp"
#include "game/hero/partner.hpp"

namespace thornveil {
namespace {

using enum KeyCode;
using enum HitType;
using enum 攻击类型;
using playtest::Session;
using testing::ElementsAre;
using EndCode = WrestleLink::EndCode;

// Inside a test, `A` is the phantom key; X attacks, Z dashes and C guards.

TEST_F(HeroTest, APressShowsOnTheNextFrame) {
    Meet(10);
    Session::Press(RightArrow);
    game->Frame();
    EXPECT_GT(Hero().position().x, 0);
    game->Run(1);
    EXPECT_NEAR(Hero()._rigidbody2D->Velocity().x, 5, 0.25f);

    Session::Press(C);
    game->Frame();
    EXPECT_TRUE(Hero().NextTag(Main::Defense));
    game->Run(0.6f);
    EXPECT_NEAR(Hero()._rigidbody2D->Velocity().x, 2.5f, 0.15f);
}

TEST_F(HeroTest, TheChainLandsAllFourBlowsAtAnyFrameRate) {
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        Meet(1.9f, rate);
        for (int taps = 0; taps < 12 && partner->taken.size() < 4; ++taps) {
            game->Tap(X);
            game->Run(0.1f);
        }
        EXPECT_THAT(IdsTaken(), ElementsAre(1, 2, 3, 4)) << rate;
        EXPECT_EQ(partner->HP, 5000 - 4 * 175);
    }
}

TEST_F(HeroTest, EachBlowLandsFromItsRangeAndMissesBeyondIt) {
    Meet(15);
    for (int step = 1; step <= 4; ++step) {
        for (const auto& [gap, lands] : {std::pair{1.0f, true}, {1.9f, true}, {4.6f, false}}) {
            partner->position({15, 0, 0});
            game->Run(1.5f);
            Hero().position({0, 0, 0});
            const std::string state = "Attack" + std::to_string(step);
            while (!Reaches(Hero(), state, 0.1f)) game->Tap(X, 0);
            // He may still be moving when the state is reached. Stopping him first and measuring
            // from where he now stands makes the gap exact; blows taken on the way are cleared so
            // that only this step counts.
            Hero()._rigidbody2D->SetVelocity({0, 0});
            Hero().attack_Time = -1;
            partner->position(Hero().position() + Vec3(gap, 0, 0));
            partner->taken.clear();
            game->Run(0.7f);
            EXPECT_EQ(IdsTaken(), lands ? std::vector{step} : std::vector<int>()) << state << " from " << gap;
        }
    }
}

TEST_F(HeroTest, ThePhantomKeySkipsToTheNextBlowForAQuarterOfTheGauge) {
    Meet(10);
    game->Tap(X);
    game->Run(0.1f);
    game->Tap(A, 0);
    EXPECT_TRUE(Hero().IsName("Attack2"));
    EXPECT_GE(Hero()._animator->Current().normalisedTime, 0.4f);
    // A quarter of 1250 is 312.5, but whole points are taken: 312, which leaves 938.
    EXPECT_EQ(Hero().STR, 1250 - 312);
    EXPECT_TRUE(Raised(RoleActions::RapidAttack));
}

TEST_F(HeroTest, AHeldGuardAnswersByTheBlowAndWhatIsLeftOfTheGauge) {
    const struct {
        攻击类型 type;
        float before, after;
        HitType answer;
        const char* state;
    } cases[] = {
        {普通攻击, 1000, 900, 格挡, "Defense_A"},
        {普通攻击, 80, 0, 破招, "Defense_C"},
        {破招攻击, 1000, 800, 破招, "Defense_C"},
        {重型攻击, 1000, 800, 招架, "Defense_U_EX"},
    };
    for (const auto& test : cases) {
        Meet();
        Session::Press(C);
        game->Run(0.3f);
        // Losing the surplus sets the gauge to `before`, for instance by 1250 - 80 = 1170. In that
        // case the usual cost of 100 is more than he has, so the gauge stops at 0 and the guard
        // breaks.
        Hero().STRLoss(Hero().STR - test.before, 9);
        partner->Swing(test.type);
        EXPECT_EQ(Answer(), test.answer);
        EXPECT_EQ(Hero().STR, test.after);
        EXPECT_EQ(Hero().HP, Hero().MaxHP());
        EXPECT_TRUE(Reaches(Hero(), test.state, 0));
    }
}

TEST_F(HeroTest, RaisingTheGuardOntoABlowTiresTheAttackerAndThenBreaksHim) {
    for (const auto& [endurance, answer] : {std::pair{2000.0f, 格挡}, {700.0f, 规避}}) {
        Meet();
        partner->STRLoss(2000 - endurance, 99);
        SwingUntil(普通攻击, 0.05f);
        Session::Press(C);
        EXPECT_EQ(Answer(), answer);
        EXPECT_TRUE(Raised(RoleActions::RaiseForce));
        EXPECT_EQ(Raised(RoleActions::BreakTargetAttack), answer == 规避);
        EXPECT_EQ(partner->NextName(Main::Interrupt), answer == 规避);
        // For the partner at full endurance this is 2000 - 250 - 100 = 1650. The one who starts
        // with 700 is broken instead, and his remainder is not checked.
        if (answer == 格挡) EXPECT_EQ(partner->STR, 2000 - 2 * 125 - 100);
    }
}

TEST_F(HeroTest, DroppingTheGuardOntoABlowParriesUnlessTheKeyWasMashed) {
    for (const auto& [presses, answer] : {std::pair{1, 格挡}, {4, 击中}}) {
        Meet();
        game->Run(5);
        // Makes the presses before the last one: none for 1, three quick taps for 4. The last
        // press is held, and its release 0.4 s before the blow is what the test judges.
        for (int i = 1; i < presses; ++i) game->Tap(C, 0.03f);
        Session::Press(C);
        SwingUntil(普通攻击, 0.4f);
        Session::Release(C);
        EXPECT_EQ(Answer(), answer);
        EXPECT_EQ(Raised(RoleActions::ReliefForce), answer == 格挡);
    }
}

TEST_F(HeroTest, BladesThatMeetClash) {
    // The two armed moments are short, so the hero's swing is tried at several leads.
    bool clashed = false;
    // Steps from 0.12 s before the arming to 0.04 s after it, eleven leads at most, each in a new
    // fight. A negative lead means that the hero taps once the partner's blade is already armed.
    for (float lead = 0.12f; lead > -0.05f && !clashed; lead -= 0.016f) {
        Meet();
        SwingUntil(普通攻击, lead);
        game->Tap(X, 0);
        clashed = Answer() == 格挡;
    }
    ASSERT_TRUE(clashed);
    EXPECT_TRUE(Reaches(Hero(), "Defense_A", 0));
    EXPECT_EQ(Hero().HP, Hero().MaxHP());
    EXPECT_LT(Hero().STR, Hero().MaxSTR());
}

TEST_F(HeroTest, AWrestleEndsOnceInEachOfItsWays) {
    const struct {
        float hero, attacker;
        bool letGo;
        EndCode code;
    } cases[] = {
        {1250, 2000, true, EndCode::StarterCancel}, {1250, 100, false, EndCode::StarterWin},
        {400, 2000, false, EndCode::StarterLose},   {1250, 2000, false, EndCode::MaxTime},
        {300, 100, false, EndCode::StarterLose},  // One payment empties both gauges.
    };
    for (const auto& test : cases) {
        Meet();
        Session::Press(C);
        game->Run(0.3f);
        Hero().STRLoss(Hero().STR - test.hero, 9);
        partner->STRLoss(2000 - test.attacker, 99);
        partner->Swing(重型攻击);
        ASSERT_EQ(Answer(), 招架);
        if (test.letGo) Session::Release(C);
        // Meet does not empty this list, so the code from the case before would still be in it.
        ends.clear();
        game->RunUntil([] { return !Hero().inWrestle; }, 3);
        // An end raised a second time would come in this extra moment, and ElementsAre would then
        // find two codes.
        game->Run(0.1f);
        EXPECT_THAT(ends, ElementsAre(test.code));
        EXPECT_TRUE(Hero()._weapon->enabled());
        EXPECT_FALSE(partner->ignoreAttack);
    }
}

TEST_F(HeroTest, ADashCostsHalfTheGaugeAndAnAttackInItSlashesAlongTheWay) {
    Meet(3);
    game->Tap(Z);
    EXPECT_EQ(Hero().STR, 625);
    game->Run(0.06f);
    game->Tap(X);
    game->Run(1.5f);
    EXPECT_THAT(IdsTaken(), ElementsAre(103));
    EXPECT_GT(Hero().position().x, 5);
    EXPECT_TRUE(Hero().IsName("Idle"));
}

TEST_F(HeroTest, ADashUpAWallSlidesDownItAndLands) {
    Meet(10);
    int landings = 0;
    const Subscription listening = RunState<Audio>().played.Subscribe(
        [&](const AudioSource&, const AudioClip& clip) { landings += &clip == LoadClip("sound/hero/land").get(); });
    Hero().position({-18.5f, 0, 0});
    Session::Press(LeftArrow);
    Session::Press(UpArrow);
    game->Tap(Z);
    EXPECT_TRUE(Reaches(Hero(), Main::Sliding));
    EXPECT_TRUE(Hero().direction_Right());
    EXPECT_TRUE(Reaches(Hero(), "Run", 4));
    // A repeated landing sound would show up in this half second, which is why the count is read
    // only after it.
    game->Run(0.5f);
    EXPECT_EQ(landings, 1);
}

TEST_F(HeroTest, ADashOutOfAGuardEndsBeyondTheAttacker) {
    Meet();
    Session::Press(C);
    partner->Swing(普通攻击);
    ASSERT_EQ(Answer(), 格挡);
    game->Run(0.12f);
    game->Tap(Z);
    game->Run(1);
    EXPECT_NEAR(Hero().position().x - partner->position().x, 2.3f, 0.15f);
}

TEST_F(HeroTest, ADodgeLeavesADecoyThatTakesTheBlow) {
    Meet();
    SwingUntil(普通攻击, 0.3f);
    game->Tap(X, 0);
    game->Run(0.05f);
    Session::Press(LeftArrow);
    game->Tap(Z, 0);
    const Ref<Object> decoy = RefTo(FindObject("Decoy"));
    ASSERT_TRUE(decoy);
    // Nothing strikes the decoy in the next test, and there it lasts 0.4 s. This one must go
    // sooner, within 0.36 s, which tells that the blow removed it.
    EXPECT_TRUE(game->RunUntil([&] { return !decoy; }, 0.36f));
    EXPECT_EQ(Hero().HP, Hero().MaxHP());
    EXPECT_LT(Hero().position().x, -1);
}

TEST_F(HeroTest, AnUnstruckDecoyLastsItsTimeFromTheFrameAfterTheDodge) {
    Meet(10);
    Hero().Dodge(false);
    const Ref<Object> decoy = RefTo(FindObject("Decoy"));
    for (int frame = 0; frame < 24; ++frame) game->Frame();  // 0.4 s
    EXPECT_TRUE(decoy);
    // At 60 frames a second the 24 frames make up the whole 0.4 s, yet the decoy still stands,
    // because its time starts a frame after the dodge. The 25th frame ends it.
    game->Frame();
    EXPECT_FALSE(decoy);
}

TEST_F(HeroTest, TheForewarningWindowIsAnsweredByGuardOrPhantomOrRunsOut) {
    // No answer is expected for the phantom key: Partner does not record 空, so Answer gives up
    // after 2 s. Space answers nothing, so the window runs out and the blow lands.
    for (const auto& [key, answer] :
         {std::pair<KeyCode, std::optional<HitType>>{C, 格挡}, {A, std::nullopt}, {Space, 击中}}) {
        Meet();
        // A blow that is foreseen while he charges catches him off guard.
        Session::Press(X);
        ASSERT_TRUE(Reaches(Hero(), hero::kCounterCharge));
        game->Run(0.8f);
        // Charging has emptied the gauge. A negative loss gives the 1250 points back, so the
        // answers below start from a full one.
        Hero().STRLoss(-1250, 9);
        partner->position(Hero().position() + Vec3(kSwordLength, 0, 0));
        partner->Swing(普通攻击);
        ASSERT_TRUE(game->RunUntil([] { return Hero().inForewarning; }, 2));
        EXPECT_EQ(Time().timeScale, 0);

        game->Run(0.25f);
        EXPECT_LT(Time().timeScale, 0.2f);
        Session::Press(key);
        EXPECT_EQ(Answer(), answer);
        EXPECT_TRUE(game->RunUntil([] { return !Hero().inForewarning && Time().timeScale == 1; }, 2));
    }
}

TEST_F(HeroTest, AnAnswerDuringTheStandstillKeepsNormalSpeed) {
    Meet();
    // He turns his back on the partner, who stands to his right, so the blow finds him off guard
    // and opens the window.
    Hero().direction_Right(false);
    partner->Swing(普通攻击);
    ASSERT_TRUE(game->RunUntil([] { return Hero().inForewarning; }));
    game->Tap(A, 0);
    EXPECT_FALSE(game->RunUntil([] { return Time().timeScale != 1; }, 0.5f));
}

TEST_F(HeroTest, AnAfterimageCarriesTheSwingOnWithItsOwnTrail) {
    Meet(10);
    game->Tap(X, 0);
    // The afterimage must be made in mid-swing, while the blade is armed; otherwise there would be
    // no swing for it to carry on.
    ASSERT_TRUE(game->RunUntil([] { return Hero()._weapon->isActive(); }));
    const TrailRenderer& trail = *Hero().CreatePhantom(hero::kCyan, 1).Owner().GetInChildren<TrailRenderer>();
    EXPECT_TRUE(trail.emitting);
    EXPECT_EQ(trail.SharedMaterial()->GetColor("_EdgeColor"),
              Resources::Load<Material>("幻影_武器_Blue")->GetColor("_EdgeColor"));
    EXPECT_TRUE(game->RunUntil([&] { return !trail.emitting; }, 0.5f));
}

TEST_F(HeroTest, HeReturnsToTheMainStateThatIsSetAndIgnoresAnyOther) {
    Meet(10);
    for (const auto& [value, state] : {std::pair{2, "Run"}, {1, "Defense"}, {3, ""}, {-1, ""}}) {
        // Lets the fade from the pass before finish. Next would otherwise still name that state,
        // and the values 3 and -1 are expected to start no fade at all.
        game->Run(0.3f);
        Hero()._animator->SetInt(hero::State_Main, value);
        Main::GetInput().PlayeMainState();
        EXPECT_EQ(Hero()._animator->Next().name, state) << value;
    }
}

TEST_F(HeroTest, TheActionSetFindsItsBindings) {
    Meet();
    const MainInput& set = Hud::actions();
    EXPECT_EQ(set.bindings().size(), 9);
    EXPECT_EQ(set.FindBinding("<Keyboard>/c"), std::pair(&set.Player.Defense, 0));
    EXPECT_EQ(set.FindBinding("<Keyboard>/q").second, -1);
    // Actions are told apart by identity, so the matching action of a freshly made set does not
    // belong to this one.
    EXPECT_FALSE(set.Contains(MainInput().Player.Defense));

    Hud::actions().Player.UnregisterCallbacks(&Main::GetInput());
    Session::Press(C);
    game->Frame();
    EXPECT_FALSE(Hero().onDefense);
}

TEST_F(HeroTest, TheFlashStrikeStopsShortOfAWall) {
    Meet(18.8f);
    Hero().position({19.7f, 0, 0});
    Input::Current().Push(KeyEvent{KeyCode::LeftArrow, true});
    game->Frame();
    Hero().Event(Main_Combat::闪现攻击);
    EXPECT_EQ(Hero().position().x, 19.75f);
}

TEST_F(HeroTest, TheCounterStrikeCrossesTheGapAndCutsThroughTheOneItBreaks) {
    Meet(8);
    // Leaves him 500 of his 2000 endurance, so that the strike breaks him and the hero goes on
    // through him with blow 103.
    partner->STRLoss(1500, 99);
    Session::Press(X);
    ASSERT_TRUE(Reaches(Hero(), hero::kCounterCharge));
    EXPECT_EQ(Hero().STR, 0);
    game->Run(0.4f);
    Session::Release(X);
    game->Run(3);
    EXPECT_THAT(IdsTaken(), testing::IsSupersetOf({102, 103}));
    EXPECT_TRUE(Raised(RoleActions::BreakTargetAttack));
    EXPECT_GT(Hero().position().x, 5);
    EXPECT_TRUE(Hero().IsName("Idle"));
}

TEST_F(HeroTest, ACounterStrikeChargedOutOfADodgeWaitsForTheKeysRelease) {
    Meet(6);
    Hero().Dodge(false);
    ASSERT_TRUE(game->RunUntil([] {
        return Hero().lockTime <= 0 && std::abs(Extend_C::GetDashDistance(*Hero()._rigidbody2D, true)) <= 1.5f;
    }));
    Session::Press(A);
    ASSERT_TRUE(Reaches(Hero(), hero::kCounterCharge, 0.1f));
    game->Run(1.5f);
    EXPECT_TRUE(Hero().IsName(hero::kCounterCharge));
    Session::Release(A);
    game->Run(2);
    EXPECT_THAT(IdsTaken(), testing::Contains(102));
}

TEST_F(HeroTest, BothFinishersKillOnTheAttackKeyAndNotWithoutIt) {
    for (const bool fromGuard : {false, true}) {
        Meet();
        int deaths = 0;
        partner->Event_Death.Subscribe(*partner, [&](auto) { ++deaths; });
        partner->HP = 100;
        if (fromGuard) {
            SwingUntil(普通攻击, 0.05f);
            game->Tap(C, 0.25f);
        } else {
            game->Tap(X);
            ASSERT_TRUE(game->RunUntil([] { return Hero().ignoreAttack; }));
            // The first chance is allowed to pass without the key, which must leave the partner
            // alive. The tap after it opens a second chance, and that one is taken.
            game->RunUntil([] { return !Hero().ignoreAttack; });
            EXPECT_FALSE(partner->isDeath);
            game->Tap(X);
        }
        ASSERT_TRUE(game->RunUntil([] { return Hero().ignoreAttack; }));
        game->Run(0.3f);
        game->Tap(X);
        ASSERT_TRUE(Reaches(Hero(), "ExtendedClip"));
        game->Run(0.2f);
        EXPECT_EQ(Hero()._animator->CurrentClips().at(0).clip->name, fromGuard ? "Finisher_1" : "Finisher_0");
        EXPECT_TRUE(game->RunUntil([] { return !Hero().ignoreAttack; }, 4.5f));
        EXPECT_EQ(deaths, 1);
        EXPECT_TRUE(partner->isDeath && Main_Input::control());
    }
}

TEST_F(HeroTest, AnOpponentWhoVanishesNeverLeavesHimFrozen) {
    const std::function<void()> moments[] = {
        [&] {
            Hero().direction_Right(false);
            partner->Swing(普通攻击);
            ASSERT_TRUE(game->RunUntil([] { return Hero().inForewarning; }));
        },
        [&] {
            Session::Press(C);
            partner->Swing(重型攻击);
            ASSERT_EQ(Answer(), 招架);
        },
        [&] {
            partner->HP = 1;
            game->Tap(X);
            game->Run(0.4f);
            game->Tap(X);
            ASSERT_TRUE(partner->isDeath);
        },
    };
    for (const auto& reach : moments) {
        Meet();
        int deathsHeard = 0;
        const Subscription listening = partner->Event_Death.Subscribe([&](auto) { ++deathsHeard; });
        // An ASSERT that fails inside the lambda leaves only the lambda, so the checks below still
        // run for that moment.
        reach();
        // Only the third moment kills him beforehand, so one death is expected there and none in
        // the others: being destroyed must not count as a death, nor as a second one.
        const int deaths = partner->isDeath ? 1 : 0;
        Session::Training().StopAllRoutines();
        Destroy(partner->Owner());
        game->Run(3.5f);
        EXPECT_EQ(deathsHeard, deaths);
        EXPECT_EQ(Time().timeScale, 1);
        EXPECT_TRUE(Main_Input::control());
        EXPECT_FALSE(Hero().inForewarning || Hero().inWrestle || Hero().ignoreAttack);
        EXPECT_TRUE(Hero().IsName("Idle") || Hero().IsName("Defense"));
    }
}

TEST_F(HeroTest, KilledFromBehindInAWrestleHeStaysDown) {
    Meet();
    Session::Press(C);
    partner->Swing(重型攻击);
    ASSERT_EQ(Answer(), 招架);
    game->Run(0.2f);
    // The blow comes from one unit to his left, behind his back while he faces the partner, and is
    // far beyond his health. The wait after it would show a wrestle that stood him up again as it
    // ended.
    Hero().ReceiveAttack({.offset = {-1, 0, 0}, .transform = RefTo(Hero().Owner()), .attack = 99999});
    game->Run(1.5f);
    EXPECT_TRUE(Hero().IsName("Death"));
    EXPECT_FALSE(Hero().inWrestle);
}

TEST_F(HeroTest, HeDiesAndIsRevived) {
    Meet();
    Hero().HP = 50;
    partner->Swing(普通攻击);
    ASSERT_EQ(Answer(), 击中);
    EXPECT_TRUE(Hero().isDeath && !Main_Input::control() && Reaches(Hero(), "Death"));
    game->DismissResult();
    EXPECT_EQ(Session::Training().text_A->text, "You Lose");
    EXPECT_TRUE(!Hero().isDeath && Hero().HP == Hero().MaxHP() && Hero().IsName("Idle"));
}

}  // namespace
}  // namespace thornveil
