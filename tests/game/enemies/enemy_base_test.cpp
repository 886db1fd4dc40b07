/*
 * Sets a real opponent, and later a thrown dart, against dummies whose answers each test scripts,
 * and checks movement, attacks, hit rules, wrestles and clean-up. The fixture builds the dummy
 * first and then the enemy that targets it; a test puts the enemy into a state, starts a routine
 * or calls a reaction directly, and runs frames or seconds. What happened is read from the blows
 * and warnings that the dummy recorded, from the enemy's own fields, or from the end codes
 * gathered in ends.
 */
#include <set>

#include <gmock/gmock.h>

#include "content/fighters/opponent_rig.hpp"
#include "game/enemies/attack_scope.hpp"
#include "game/enemies/dart.hpp"
#include "game/enemies/traitor/enemy_traitor.hpp"
#include "support/sparring.hpp"

namespace thornveil::ZavAI {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using EndCode = WrestleLink::EndCode;

/// The real traitor, set against a dummy.
class Sparrer : public Enemy_Traitor {
public:
    explicit Sparrer(Dummy& dummy) : dummy_(dummy) {}
    // Points all of the enemy's targeting at the dummy, which is held by reference and so must
    // outlive the enemy.
    CombatModule& _target() const override { return dummy_; }
    using Enemy_Traitor::wrestleManner;

private:
    Dummy& dummy_;
};

class Opponent : public SparringTest {
protected:
    // The member initialisers have already built hero and enemy when this body runs. The enemy
    // stands to the right of the dummy, with bounds wide enough that tests meet a wall only where
    // they move one.
    Opponent() {
        enemy.position({2, 0, 0});
        enemy._mobileModules.location_Min = -20;
        enemy._mobileModules.location_Max = 20;
        RunFrames(1);
        enemy.towards_Target(true);
    }

    HitData_Enemy Blow(攻击类型 type = 攻击类型::普通攻击) {
        return {.attacker = RefTo(hero),
                .transform = RefTo(hero.Owner()),
                .type_Attack = type,
                .recoveryTime = 1,
                .attack = 100};
    }
    // The distance that the body's present push will carry it, positive to the right. Tests can
    // thus check a push at once, without playing it out.
    float Slide() const { return Extend_C::GetDashDistance(*enemy._rigidbody2D, false); }

    /// Has the dummy meet the heavy attack with a guard that locks blades.
    std::shared_ptr<WrestleLink> LockBlades() {
        // Shared between the test and the dummy's answer, so the link stays valid for whichever of
        // the two holds it longer.
        auto link = std::make_shared<WrestleLink>(hero);
        link->End.Subscribe(hero, [this](EndCode code) { ends.push_back(code); });
        // Runs while the blow is being delivered: it marks the link as in progress, starts the
        // enemy's wrestle routine on the hero and reports a parry back to the attack.
        hero.answer = [this, link](const HitData_Enemy& blow) {
            link->progress = true;
            hero.StartRoutine(enemy.Wrestle(blow.hitData).routine(link));
            return HitType::招架;
        };
        enemy.StartRoutine(enemy.thread_Attack, enemy.StartAttack(3, {}));
        // EXPECT is used because a function that returns a value cannot contain ASSERT.
        EXPECT_TRUE(RunUntil([&] { return link->progress; }));
        return link;
    }

    // Must stay declared above enemy, whose initialiser passes it to the Sparrer constructor.
    Dummy& hero = NewDummy(0);
    Sparrer& enemy =
        *Instantiate(Template{"Sparrer", [this](Object& root) { RigOpponent(root.Add<Sparrer>(hero), "traitor"); }})
             .Get<Sparrer>();
    std::vector<EndCode> ends;
};

TEST_F(Opponent, DriftsInItsBandAndAttacksOnlyOnceItsCountdownIsLowered) {
    MovingModule& movement = enemy._mobileModules;
    enemy.position({-12, 0, 0});
    movement.enabled(true);
    RunSeconds(9);
    EXPECT_TRUE(enemy.towards_Target());
    // The extra 0.6 on either side lets it overshoot the band a little as it drifts.
    EXPECT_GT(enemy.targetDistace(), movement.distance_Min - 0.6f);
    EXPECT_LT(enemy.targetDistace(), movement.distance_Max + 0.6f);
    EXPECT_TRUE(hero.blows.empty());

    enemy.interval_ATK = 0;
    std::set<std::string> attacks;
    // Names the state in which each blow lands. The set drops repeats, so its size tells how many
    // different attacks have been seen.
    hero.answer = [&](const HitData_Enemy&) {
        attacks.emplace(enemy.GetStateInfo().name);
        return HitType::击中;
    };
    RunUntil([&] { return attacks.size() == 3; }, 90);
    EXPECT_THAT(attacks, ElementsAre("Attack_1", "Attack_2", "Attack_3"));
}

TEST_F(Opponent, EachAttackWarnsAndThenLandsAcrossItsRangeAtAnyFrameRate) {
    for (const int attack : {1, 2, 3}) {
        // Attacks 1 and 2 share the first entry, and attack 3 uses the second.
        const AttackEntry entry = enemy.AttackAttributes[attack == 3 ? 1 : 0];
        // Each distance has its own frame rate: the nearest at 30, the average at 60 and the
        // farthest at 144. The negative average puts the enemy on the other side, which covers
        // attacks to the right as well.
        for (const auto [x, fps] :
             {std::pair{entry.minDistance, 30.0f}, {-entry.averageDistance(), 60}, {entry.maxDistance, 144}}) {
            SCOPED_TRACE(fmt::format("Attack_{} from {}", attack, x));
            hero.blows.clear();
            hero.warnings.clear();
            enemy.position({x, 0, 0});
            // Stops what is left of the previous attack's motion, which would otherwise shift the
            // starting distance.
            enemy.StopBody();
            enemy.StartRoutine(enemy.thread_Attack, enemy.StartAttack(attack, {}));
            ASSERT_TRUE(RunUntil([&] { return !enemy.thread_Attack; }, 5, 1 / fps));

            EXPECT_THAT(hero.warnings, SizeIs(1));
            ASSERT_THAT(hero.blows, SizeIs(1));
            EXPECT_EQ(hero.blows[0].attack, entry.attack * static_cast<float>(enemy.ATK()));
            EXPECT_EQ(hero.blows[0].type_Attack, entry.type_Attack);
        }
    }
}

TEST_F(Opponent, AGuardedBlowCostsItHalfTheAttackAndHoldsItsEnduranceBack) {
    hero.answer = [](const HitData_Enemy&) { return HitType::格挡; };
    enemy.StartRoutine(enemy.StartAttack(1, {}));
    ASSERT_TRUE(RunUntil([&] { return !hero.blows.empty(); }));
    EXPECT_LT(enemy.attackSpeed, 0.2f);
    // A guarded blow of 100 would cost its striker 50 endurance.
    const float left = static_cast<float>(enemy.MaxSTR()) - hero.blows[0].attack / 2;
    // Nothing may come back during the first 9.9 seconds; the 3.1 seconds after them bring a
    // twentieth of the maximum.
    RunSeconds(9.9f);
    EXPECT_FLOAT_EQ(enemy.STR, left);
    RunSeconds(3.1f);
    EXPECT_NEAR(enemy.STR, left + static_cast<float>(enemy.MaxSTR()) / 20, 1);
}

TEST_F(Opponent, TheTraitorsHitRules) {
    // One row of the rules: endurance is a fraction of the maximum, damaged says whether health
    // must fall, and an empty reaction means that no clip may be queued.
    struct Case {
        受伤反馈 level;
        bool armed, behind;
        float endurance;
        攻击类型 type;
        HitType answer;
        bool damaged;
        std::string_view reaction;
    };
    using enum 受伤反馈;
    using enum 攻击类型;
    using enum HitType;
    // The last two rows differ by a hair: an armed enemy is hit at exactly 0.5 endurance and
    // broken at 0.49.
    const Case cases[] = {
        {零级, false, false, 1, 普通攻击, 规避, false, ""},
        {零级, false, true, 1, 普通攻击, 击中, true, "GetHurt"},
        {一级, false, false, 1, 破招攻击, 格挡, false, "After_Defense"},
        {一级, false, false, 0, 普通攻击, 破招, false, "Interrupt"},
        {二级, true, false, 1, 普通攻击, 格挡, false, "After_Defense"},
        {二级, false, false, 0.4f, 重型攻击, 击中, true, ""},
        {三级, false, false, 0.4f, 破招攻击, 击中, true, ""},
        {三级, true, false, 0.5f, 破招攻击, 击中, true, ""},
        {三级, true, false, 0.49f, 破招攻击, 破招, false, "Interrupt"},
    };
    for (const Case& c : cases) {
        // Gives the row's index, which works because c refers to the element in the array; a copy
        // would have an unrelated address.
        SCOPED_TRACE(&c - cases);
        // Drops the reaction left by the row before, which would otherwise be read as this row's
        // result.
        enemy._animator->Play(AnimatorVocabulary::MoveOrIdle);
        enemy.position({6, 0, 0});
        enemy.towards_Target(!c.behind);
        enemy._weapon->SetActive(c.armed ? 100 : 0, false);
        enemy.getHurtLevel = c.level;
        enemy.STR = c.endurance * static_cast<float>(enemy.MaxSTR());
        // Health is not refilled between rows, so each compares with its own starting value
        // instead of the maximum.
        const float health = enemy.HP;

        EXPECT_EQ(enemy.ReceiveAttack(Blow(c.type)), c.answer);
        EXPECT_EQ(enemy.HP < health, c.damaged);
        EXPECT_EQ(enemy._animator->Next().name, c.reaction);
    }
}

TEST_F(Opponent, ReactionsPushItAndChangeItsCountdown) {
    enemy.interval_ATK = 10;
    enemy.GetHurt(Blow());
    EXPECT_FLOAT_EQ(enemy.interval_ATK, 6);
    // Blow asks for a push of 1, which is divided by mass: a mass of 2 would slide 0.5. The push
    // given to Interrupt further down is not divided.
    EXPECT_NEAR(Slide(), 1 / enemy.parameters.mass, 0.01);
    enemy.After_Defence(Blow(攻击类型::重型攻击), ComBatAI_A::kNoAngle);
    EXPECT_FLOAT_EQ(enemy.interval_ATK, 3);
    EXPECT_NEAR(Slide(), 0.8 / enemy.parameters.mass, 0.01);
    enemy.Interrupt(2.3f);
    EXPECT_FLOAT_EQ(enemy.interval_ATK, 2 * enemy.parameters.attackInterval);
    EXPECT_NEAR(Slide(), 2.3, 0.01);
    EXPECT_EQ(enemy.STR, enemy.MaxSTR());
}

TEST_F(Opponent, AHurtEndsItsSequenceAndEveryHandlerOfTheAttackAtOnce) {
    enemy._mobileModules.enabled(true);
    enemy.interval_ATK = 0;
    ASSERT_TRUE(RunUntil([&] { return enemy._weapon->isActive(); }));
    int cleanUps = 0;
    int heard = 0;
    AttackScope scope(enemy, [&] { ++cleanUps; });
    // Heard once and then dropped, unlike the handler below, which hears each event until the
    // scope closes.
    scope.OnNextClipEvent(7, [&] { ++heard; });
    scope.OnClipEvent([&](int) { heard += 10; });
    // The first 7 adds 1 and 10, the second only 10, which makes 21. The 7 raised after the hurt
    // must add nothing.
    for (const int id : {7, 7}) enemy._animator->clipEvent.Raise(id);

    enemy.GetHurt(Blow());
    enemy._animator->clipEvent.Raise(7);
    // Closing again after the hurt has closed the scope must not run the clean-up a second time.
    scope.Close();
    EXPECT_EQ(heard, 21);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_FALSE(enemy.thread_Attack || enemy.fight() || enemy._weapon->isActive());
}

TEST_F(Opponent, UnderPressureItEscapesBackwardsOrPastTheHeroWhenCornered) {
    for (const bool cornered : {false, true}) {
        enemy.position({1, 0, 0});
        // Cornered, it has one unit behind it and must end beyond the dummy at 0; otherwise it has
        // nineteen and must end farther back.
        enemy._mobileModules.location_Max = cornered ? 2 : 20;
        enemy.parameters.getHurtTime = 2 * enemy.parameters.maxTolerance;
        enemy.GetHurt(Blow());
        const RoutineHandle escape = enemy.StartRoutine(enemy.OutTolerance(enemy.A_A()));
        ASSERT_TRUE(RunUntil([&] { return enemy.GetState() == 敌人状态::闪避; }));
        ASSERT_TRUE(RunUntil([&] { return !escape; }));
        EXPECT_EQ(enemy.getHurtLevel, 受伤反馈::一级);
        EXPECT_TRUE(cornered ? enemy.position().x < 0 : enemy.position().x > 2) << enemy.position().x;
    }
}

TEST_F(Opponent, TheLungeClosesInOrBacksOffTowardItsRange) {
    const AttackEntry range = enemy.attackattributeA;
    const float min = range.minDistance;
    // With a range of 1 to 3 and an average of 2, it slides 1.5 outwards from 0.5 to reach the
    // average, 0.5 inwards from 2, and 2.2 inwards from 3.2 to reach the minimum.
    const std::pair<float, float> cases[] = {{min - 0.5f, range.averageDistance() - min + 0.5f},
                                             {min + 1, -0.5f},
                                             {range.maxDistance + 0.2f, min - range.maxDistance - 0.2f}};
    for (const auto [x, slide] : cases) {
        enemy.position({x, 0, 0});
        enemy.StopBody();
        enemy.AttackDashing();
        EXPECT_NEAR(Slide(), slide, 0.01) << x;
    }
}

TEST_F(Opponent, ANewScriptedWalkReplacesTheOld) {
    std::vector<int> arrivals;
    enemy.MoveLocation({9, 0}, [&](ComBatAI_A&) { arrivals.push_back(1); }, 0);
    RunSeconds(0.5f);
    enemy.MoveLocation({5, 0}, [&](ComBatAI_A&) { arrivals.push_back(2); }, 0);
    // Long enough for the first walk to have arrived too, had it not been replaced.
    RunSeconds(6);
    EXPECT_THAT(arrivals, ElementsAre(2));
    EXPECT_NEAR(enemy.position().x, 5, 0.55);
}

TEST_F(Opponent, AWrestleThatNobodyEndsTimesOutAndTheAttackGoesOn) {
    enemy.currentAttributes.MaxMP = 9000;
    // Far more endurance than the wrestle uses up, which leaves the time limit as its end. The
    // next test starts with 200 and runs out.
    enemy.STR = 9000;
    const auto link = LockBlades();
    RunSeconds(1);
    EXPECT_TRUE(enemy.IsName("B_EX") && enemy.inWrestle && enemy.ignoreAttack);
    ASSERT_TRUE(RunUntil([&] { return !link->progress; }));
    EXPECT_NEAR(link->time, 2, 0.01);
    EXPECT_TRUE(enemy.NextName("Attack_3"));
    RunSeconds(3);
    EXPECT_THAT(ends, ElementsAre(EndCode::MaxTime));
    EXPECT_FALSE(enemy.inWrestle || enemy.ignoreAttack || enemy.thread_Attack);
}

TEST_F(Opponent, RunningOutOfEnduranceInAWrestleStaggersIt) {
    enemy.STR = 200;
    const auto link = LockBlades();
    ASSERT_TRUE(RunUntil([&] { return !link->progress; }));
    // The link was made from the hero, so he is the starter, and the enemy's exhaustion counts as
    // the starter's win.
    EXPECT_THAT(ends, ElementsAre(EndCode::StarterWin));
    EXPECT_TRUE(enemy.NextName("Interrupt"));
}

TEST_F(Opponent, AKindThatResetsItsAIAttacksAtOnceAfterOverpoweringTheHero) {
    enemy.wrestleManner.resetsAI = true;
    const auto link = LockBlades();
    // With resetsAI set, the attack routine is dropped and the AI switched off while the blades
    // are locked; finishing the link switches it on with no countdown left.
    EXPECT_FALSE(enemy.IsEnabled() || enemy.thread_Attack);
    link->Finish(EndCode::StarterLose);
    EXPECT_TRUE(enemy.IsEnabled() && enemy._animator->IsEnabled() && enemy._weapon->enabled());
    EXPECT_EQ(enemy.interval_ATK, 0);
}

TEST_F(Opponent, BeingDestroyedEndsItsWrestle) {
    const auto link = LockBlades();
    Destroy(enemy.Owner());
    RunFrames(3);
    // One end must be reported and no more, whatever its code, so that the hero is not left
    // waiting on a partner who is gone.
    EXPECT_THAT(ends, SizeIs(1));
}

class ThrownDart : public SparringTest {
protected:
    static Ref<Dart> Throw() {
        const auto build = [](Object& root) {
            Dart& dart = root.Add<Dart>();
            dart._audioSource = RefTo(root.Add<AudioSource>());
            dart._rigidbody2D = RefTo(root.Add<Body>());
            // Without gravity the dart keeps its height of 1 along the whole line to both dummies.
            dart._rigidbody2D->gravityScale = 0;
            dart.audioClips =
                LoadClips({"sound/dart/hit", "sound/dart/guard", "sound/dart/deflect", "sound/dart/flight"});
            dart.vfx_hit = "Hit_Red";
            dart.vfx_Defense = "Hit_Yellow";
            dart.basicsForce = 20;
            dart._attackData.attack = 0.5f;
        };
        Dart& dart = *Instantiate(Template{"Dart", build}).Get<Dart>();
        dart.Owner().SetPosition({8, 1, 0});
        // The attack of 300 is scaled by the 0.5 in _attackData, which gives the 150 that the
        // guard receives.
        dart.Fire(CombatModule::B, {-1, 0}, 300, 1);
        return RefTo(dart);
    }
};

TEST_F(ThrownDart, WarnsPassesWhoeverEvadesAndDiesOnAGuard) {
    // Stands in the dart's path before the guard, so the guard can be struck only if an evasion
    // lets the dart through.
    Dummy& evader = NewDummy(3);
    Dummy& guard = NewDummy(0);
    evader.answer = [](const HitData_Enemy&) { return HitType::规避; };
    guard.answer = [](const HitData_Enemy&) { return HitType::格挡; };
    const Ref<Dart> dart = Throw();
    RunSeconds(1);

    for (const Dummy* target : {&evader, &guard}) {
        EXPECT_THAT(target->warnings, SizeIs(1));
        ASSERT_THAT(target->blows, SizeIs(1));
    }
    EXPECT_EQ(guard.blows[0].attack, 150);
    EXPECT_TRUE(guard.blows[0].isFlight);
    EXPECT_FALSE(dart->isActive());
}

TEST_F(ThrownDart, OneThatMeetsNothingIsGoneAfterTwentySeconds) {
    const Ref<Dart> dart = Throw();
    // 19.8 seconds and then 20.2 bracket the lifetime. Ref turns false once the dart has been
    // destroyed.
    RunSeconds(19.8f, 0.1f);
    EXPECT_TRUE(dart);
    RunSeconds(0.4f, 0.1f);
    EXPECT_FALSE(dart);
}

}  // namespace
}  // namespace thornveil::ZavAI
