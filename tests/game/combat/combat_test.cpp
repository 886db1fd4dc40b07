/*
 * Exercises the fighters' combat core piece by piece: health and endurance, animation fades,
 * attribute buffs, weapon hits, sampled attack curves, wrestling and afterimages. The tests mostly
 * call these parts directly on dummies and step time by hand, then compare against worked numbers.
 * The Weapon, Wrestle and Afterimage fixtures hold the pair of objects that their tests share,
 * with the dummies built before whatever refers to them.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/app/offscreen_surface.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/template.hpp"
#include "game/combat/attack_curve_list.hpp"
#include "game/combat/attributes_buff.hpp"
#include "game/combat/phantom.hpp"
#include "game/combat/weapon_a.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/loaded_game.hpp"
#include "game/data/motion.hpp"
#include "game/data/settings_registry.hpp"
#include "game/data/time_scale_service.hpp"
#include "support/sparring.hpp"

namespace thornveil {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::SizeIs;
using EndCode = WrestleLink::EndCode;

using Fighter = SparringTest;

TEST_F(Fighter, DefenceScalesDamageAndANegativeOneTakesItInFull) {
    Dummy& fighter = NewDummy(0);
    std::vector<float> heard;
    fighter.Event_HPLoss.Subscribe(fighter, [&](float loss) { heard.push_back(loss); });
    fighter.Event_RoleAction.Subscribe(fighter, [&](RoleActions action, const RoleValue& value) {
        if (action == RoleActions::HPChange) heard.push_back(std::get<float>(value));
    });
    fighter.HPLoss(100);
    // With a defence of 150, a loss of 100 becomes 100 * 200 / (200 + 150) = 57.142857. The second
    // event heard carries 100.
    EXPECT_THAT(heard, ElementsAre(FloatNear(57.142857f, 1e-4f), 100));

    // In that formula -200 would make the divisor zero and -201 would turn the loss into a gain,
    // so defence from zero down must leave the loss as it is.
    for (const int defence : {0, -100, -200, -201, -900}) {
        fighter.currentAttributes.DEF = defence;
        EXPECT_EQ(fighter.HPLoss(100), 100) << defence;
    }
    fighter.HPLoss(99999);
    EXPECT_EQ(fighter.HP, 0);
    EXPECT_FALSE(fighter.isDeath);
    // A negative loss heals. It is returned unscaled although health stops at its maximum of 5000.
    EXPECT_EQ(fighter.HPLoss(-99999), 99999);
    EXPECT_EQ(fighter.HP, 5000);
    // The handler writes to the local list, which is gone before the fixture takes its fighters
    // down, so later actions must not reach it.
    fighter.Event_RoleAction.Clear();
}

TEST_F(Fighter, SpendingEnduranceKeepsHalvesOrClearsTheWait) {
    Dummy& fighter = NewDummy(0);
    // The wait starts at 3 in each case. -1 halves it, 2 is shorter and leaves it alone, 5
    // replaces it, and -999 clears it.
    for (const auto [recovery, wait] : {std::pair{-1.0f, 1.5f}, {2, 3}, {5, 5}, {-999, 0}}) {
        fighter.recovery_Wait_STR = 3;
        fighter.STRLoss(10, recovery);
        EXPECT_EQ(fighter.recovery_Wait_STR, wait) << recovery;
    }
    // The four payments took 40 in all, so returning 50 has to stop at the full gauge of 1250.
    fighter.STRLoss(-50, 0);
    EXPECT_EQ(fighter.STR, 1250);
}

TEST_F(Fighter, AFadeUnderWayRefusesAnotherUnlessItIsForced) {
    Dummy& fighter = NewDummy(0);
    EXPECT_TRUE(fighter.CrossFadeInFixedTime("Dashing", 0.1f, false));
    EXPECT_FALSE(fighter.CrossFadeInFixedTime("Death", 0, false));
    EXPECT_TRUE(fighter.NextName("Dashing"));
    // Forced and with no duration, the fade replaces the one under way and is complete at once.
    EXPECT_TRUE(fighter.CrossFadeInFixedTime("Death", 0, true));
    EXPECT_TRUE(fighter.IsName("Death"));
}

TEST_F(Fighter, TurningMirrorsTheSwordAndKeepsItOnTheCamerasSide) {
    Dummy& fighter = NewDummy(0);
    const Object& hand = *fighter._animator->Bone("RightHand");
    // A copy, because turning moves the hand. Only x may change sign; a plain half turn would flip
    // z as well and carry the sword away from the camera.
    const Vec3 right = hand.Position();
    fighter.direction_Right(false);
    EXPECT_LT(right.z, 0);
    EXPECT_NEAR(glm::distance(hand.Position(), Vec3(-right.x, right.y, right.z)), 0, 1e-3);
}

TEST_F(Fighter, TheCorpseEventLeavesNothingToStrikeOrPush) {
    Dummy& fighter = NewDummy(0);
    // Raised twice, since the second event finds the body and collider already gone and must still
    // do no harm.
    for (int i = 0; i < 2; ++i) {
        fighter._animator->clipEvent.Raise(CombatModule::kCorpseEvent);
        RunFrames(2);
    }
    EXPECT_FALSE(fighter._rigidbody2D);
    EXPECT_TRUE(Physics3D::OverlapSphere({0, 1, 0}, 2, CombatModule::B).empty());
}

TEST_F(Fighter, ItsLookFollowsThePixelationSetting) {
    const Renderer& skin = *NewDummy(0).Owner().GetInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(skin.SharedMaterial()->Name(), "Toon");
    LoadedGame::setingData().usePixelate = true;
    // Changing the setting alone does not touch a renderer that exists; this call applies it.
    SettingsRegistry::ChangeMaterials();
    EXPECT_EQ(skin.SharedMaterial()->Name(), "Pixelate");
}

TEST_F(Fighter, HeAndHisAfterimagesAreRedrawnFortyTimesARealSecondInSlowMotionToo) {
    OffscreenSurface surface(32, 18);
    NewObject("Camera").Add<Camera>().Owner().SetPosition({0, 1, -47});
    const Dummy& fighter = NewDummy(0);
    auto& afterimage = *Instantiate("Phantom/" + fighter._animator->ControllerName()).Get<Phantom>();
    RunFrames(1);
    afterimage.Mirror(fighter, {0, 1, 1, 1}, Phantom::kNeverFreeze);
    const std::pair<const char*, const SkinnedMeshRenderer*> skins[] = {
        {"fighter", fighter.Owner().GetInChildren<SkinnedMeshRenderer>()},
        {"afterimage", afterimage.Owner().GetInChildren<SkinnedMeshRenderer>()},
    };
    EXPECT_EQ(skins[1].second->SharedMaterial()->Name(), "Material/Afterimage");

    for (const float scale : {1.0f, 0.25f}) {
        TimeScaleService::timeScale(scale);
        std::map<const char*, std::set<double>> poses;
        // Fifty frames of 0.01 s make half a second, so forty redraws a second show 20 or 21
        // different pose times, whichever end of the span counts. At a scale of 0.25 the number
        // has to stay the same. The sets keep distinct times, so frames that repeat a pose add
        // nothing.
        for (int frame = 0; frame < 50; ++frame) {
            RunFrames(1, 0.01f);
            surface.Draw();
            for (const auto& [name, skin] : skins) poses[name].insert(skin->ShownTime());
        }
        ASSERT_TRUE(afterimage.IsShown());
        for (const auto& [name, shown] : poses) EXPECT_NEAR(shown.size(), 20.5, 0.5) << name << " at " << scale;
    }
}

TEST_F(Fighter, FeetSoundOnlyWhileItWalks) {
    Dummy& fighter = NewDummy(0);
    fighter.Owner().Add<AudioSource>();
    int steps = 0;
    const Subscription listening =
        RunState<Audio>().played.Subscribe([&](const AudioSource&, const AudioClip&) { ++steps; });
    // Standing still for a second comes first, so a footstep in the idle state would be caught
    // before walking begins.
    RunSeconds(1);
    EXPECT_EQ(steps, 0);
    fighter._animator->SetInt("State_Main", 2);
    fighter._animator->SetFloat(AnimatorVocabulary::State_Move, 1);
    RunSeconds(3);
    EXPECT_THAT(steps, testing::AllOf(testing::Ge(4), testing::Le(14)));
}

using Buffs = SparringTest;

std::shared_ptr<AttributesBuff> NewBuff(AttributesBuff::Change change, float seconds = BuffBase::kUnlimited) {
    auto buff = std::make_shared<AttributesBuff>();
    buff->values = {change};
    buff->durationTime = seconds;
    return buff;
}

TEST_F(Buffs, AfterPassesBuildOnEveryBeforePassAndWholeAttributesTruncate) {
    Dummy& fighter = NewDummy(0);
    NewBuff({AttributesType::ATK, 0.5f, false, false})->BindingBuff(&fighter);
    NewBuff({AttributesType::ATK, 20, true, true})->BindingBuff(&fighter);
    NewBuff({AttributesType::DEF, -0.33f})->BindingBuff(&fighter);
    // The flat 20 goes in before the share although it was bound later: (125 + 20) * 1.5 = 217.5,
    // cut to 217. In binding order it would be 207.
    EXPECT_EQ(fighter.ATK(), 217);
    // 150 * 0.67 = 100.5, cut to 100.
    EXPECT_EQ(fighter.DEF(), 100);

    fighter.ClearAllBuff();
    EXPECT_TRUE(fighter.buffList.empty());
    EXPECT_EQ(fighter.ATK(), 125);
}

TEST_F(Buffs, ALimitedOneEndsByItselfAndIsNeverBoundAgain) {
    Dummy& fighter = NewDummy(0);
    std::vector<BuffState> heard;
    const auto listen = [&](BuffState state) { heard.push_back(state); };
    const auto buff = NewBuff({AttributesType::DEF, -0.3f}, 0.5f);
    buff->BindingBuff(&fighter, listen);
    // Defence is 150 * 0.7 = 105 after 0.2 and 0.4 s, and the third step passes the limit of 0.5
    // s.
    for (const int defence : {105, 105, 150}) {
        fighter.UpdateBuffs(0.2f);
        EXPECT_EQ(fighter.DEF(), defence);
    }
    buff->UnBindingBuff();
    buff->BindingBuff(&fighter, listen);
    NewBuff({})->BindingBuff(nullptr, listen);
    // Start and the first End belong to the buff's own life. Unbinding it, binding it again and
    // binding another to nobody add a single End between them.
    EXPECT_THAT(heard, ElementsAre(BuffState::Start, BuffState::End, BuffState::End));
    EXPECT_TRUE(fighter.buffList.empty());
}

class Weapon : public SparringTest {
protected:
    // Feeds one contact with the target straight to the weapon, without a ray cast, and returns
    // the weapon's answer.
    HitType Touch(bool warn = false, bool judged = true) {
        return weapon.HitTarger(
            {.rayData = {.object = RefTo(target.Owner())}, .origin = {7, 1, 0}, .warn = warn, .judgmentTag = judged});
    }
    static int EffectsShown(const char* pool) {
        // Counts the active children of an effect pool, so an effect that has gone back to rest is
        // not included.
        return static_cast<int>(std::ranges::count_if(FindObject(pool)->Children(), &Object::IsActive));
    }

    Dummy& owner = NewDummy(0);
    Dummy& target = NewDummy(8);
    // Declared after owner because it is taken from him.
    IAttackDetection& weapon = *owner._weapon;
};

TEST_F(Weapon, WarnsAndStrikesATargetOnceAnArming) {
    weapon.SetActive(5, false);
    // The repeats are swallowed, which leaves one warning and one strike in the list, in that
    // order.
    for (const bool warn : {true, true, false, false}) Touch(warn);
    ASSERT_THAT(owner.reported, SizeIs(2));
    EXPECT_EQ(owner.reported[1].data_Wepon.id, 5);
    EXPECT_EQ(owner.reported[1].data_Wepon.position_HitPoint, Vec3(7, 1, 0)) << "a cast from inside has no point";

    // A contact that is not to be judged gets its answer even though this target was struck
    // already.
    EXPECT_EQ(Touch(false, false), HitType::击中);
    weapon.SetActive(5, false);
    EXPECT_EQ(Touch(), HitType::击中);
    // The first strike, the unjudged contact and the strike after arming again make three;
    // warnings and repeats show nothing.
    EXPECT_EQ(EffectsShown("Hit_Blue: 6"), 3);
}

TEST_F(Weapon, WhatItRemembersAndShowsDependsOnTheAnswer) {
    // An empty answer is not remembered, so the next touch counts as new. An evaded one is
    // remembered, and the touch after it comes back empty.
    owner.ownAnswer = HitType::空;
    Touch();
    owner.ownAnswer = HitType::规避;
    EXPECT_EQ(Touch(), HitType::规避);
    EXPECT_EQ(Touch(), HitType::空);
    EXPECT_EQ(EffectsShown("Hit_Yellow: 6"), 0);

    // Without forgetting the target here, the parry below would be swallowed as a repeat.
    weapon.DeleteTag(target.id);
    owner.ownAnswer = HitType::招架;
    Touch();
    EXPECT_TRUE(FindObject("Hit_Yellow: 6")->Child(0).Get<ParticleSystem>()->UsesUnscaledTime());
}

TEST_F(Weapon, PassesThroughTheUntouchableAndSplashesTheDeadOnce) {
    target.ignoreAttack = true;
    Touch();
    target.ignoreAttack = false;
    target.Death();
    Touch();
    Touch();
    EXPECT_TRUE(owner.reported.empty());
    // The single splash comes from the first touch after death. The untouchable target showed
    // none, and the second touch on the dead one added none.
    EXPECT_EQ(EffectsShown("Hit_Blue: 6"), 1);
}

TEST_F(Weapon, SwitchedOffItCannotBeArmed) {
    weapon.SetActive(3, false);
    weapon.enabled(false);
    weapon.SetActive(7, false);
    EXPECT_FALSE(weapon.isActive());
    // The id of the last arming that took effect is kept, so the refused one changed nothing.
    EXPECT_EQ(weapon.attributeID, 3);
}

TEST_F(Weapon, SweepsEverythingBetweenTwoSteps) {
    target.Owner().layer = kEnemyLayer;
    weapon.SetActive(1, false);
    RunFrames(1);
    EXPECT_TRUE(owner.reported.empty());
    // The target stands at 8, between the old place and the new one, so no single position touches
    // him and only the path in between does.
    owner.position({16, 0, 0});
    weapon.SetActive(1, false);  // Arming again must not forget where the blade was.
    RunFrames(1);
    EXPECT_THAT(owner.reported, SizeIs(1));
}

TEST_F(Weapon, MoreThan255PointsAreAClearError) {
    auto& detection = *owner.Owner().GetInChildren<Detection_Ray>();
    // One more than the highest count that is accepted.
    detection.detectionCount = 256;
    EXPECT_THROW(detection.Start(), AssetError);
}

using Trajectories = EngineTest;

TEST_F(Trajectories, AreSampledMirroredInXOnly) {
    const AttackCurve curve(
        {"Cut", {{0, {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}}}, {0.4f, {{1.2f, 0.8f, 0.3f}, {0, 1, 0}, {0, 1, 1}}}}});
    EXPECT_EQ(curve.distance, 2);
    // Asking for 9 yields the values of the last key. Its x of 1.2 is mirrored to -1.2, and the
    // shift of 0.1 is added afterwards, unmirrored, which gives -1.1.
    EXPECT_NEAR(glm::distance(curve.FrameValue(9, {0.1f, 0}, false)[0], Vec3(-1.1f, 0.8f, 0.3f)), 0, 1e-5);
}

TEST_F(Trajectories, AMissingSetIsReportedOnce) {
    EXPECT_EQ(AttackCurveList::GetValue("Nobody"), AttackCurveList::GetValue("Nobody"));
    // Both messages come from one failed lookup; the second call for the same name adds none.
    EXPECT_THAT(errors.Take(), ElementsAre("数据丢失!: GameData/AttackData/Nobody", "游戏数据丢失! :'Nobody'"));
}

class Wrestle : public SparringTest {
protected:
    Wrestle() {
        attacker.currentAttributes.ATK = 151;
        // The starter pays through this handler and gives up the moment his gauge is empty, so the
        // order in which the link charges the two decides who loses when both run dry.
        link.Expend.Subscribe(starter, [this](float cost) {
            starter.STRLoss(cost, 0);
            if (starter.STR <= 0) link.Finish(EndCode::StarterLose);
        });
        link.End.Subscribe(starter, [this](EndCode code) { ends.push_back(code); });
    }

    Dummy& starter = NewDummy(0);
    Dummy& attacker = NewDummy(1);
    WrestleLink link{starter};
    std::vector<EndCode> ends;
};

TEST_F(Wrestle, BothPayTheOpeningCostAndThenTheAttackersCostGrowsWithTime) {
    link.time = 1.2f;
    for (const float step : {0.005f, 0.005f, 0.1f}) attacker.Expend(link, step);
    // The three steps cost one opening of 125 for both and one later payment. That payment is half
    // the attacker's 151, cut to 75, and for the attacker it is multiplied by the link's time of
    // 1.2.
    EXPECT_FLOAT_EQ(starter.STR, 1250 - 125 - 75);
    EXPECT_FLOAT_EQ(attacker.STR, 1250 - 125 - 1.2f * 75);
    EXPECT_TRUE(ends.empty());
}

TEST_F(Wrestle, AnOpeningCostThatEmptiesBothGaugesEndsItOnceAsALoss) {
    // Ten cannot cover the opening of 125 on either side. The starter's loss is settled first, and
    // the attacker's empty gauge must not add a second ending.
    starter.STR = attacker.STR = 10;
    attacker.Expend(link, 0.005f);
    EXPECT_THAT(ends, ElementsAre(EndCode::StarterLose));
}

TEST_F(Wrestle, ALaterPaymentThatEmptiesBothGaugesEndsItOnceAsAWin) {
    // The opening leaves 5 to each, so the next payment empties both. Here the attacker's empty
    // gauge is what counts, and the starter wins.
    starter.STR = attacker.STR = 130;
    link.time = 1;
    for (int step = 0; step < 2; ++step) attacker.Expend(link, 0.005f);
    EXPECT_THAT(ends, ElementsAre(EndCode::StarterWin));
}

TEST_F(Wrestle, SpacingSlidesWhoeverHasRoom) {
    struct Case {
        float starterX, attackerX, starterSlide, attackerSlide;
    };
    // Slides are signed along x and the wanted distance is 1.5. In the fourth case the starter at
    // 20 has no room, so the attacker makes up the whole 0.5. In the fifth he has 0.2 left before
    // -20 and the attacker adds 0.3.
    for (const Case& c : {Case{0, 1.55f, -0.1f, -0.1f},
                          {0, 3, -0.2f, -1.5f},
                          {0, 1, -0.5f, -0.2f},
                          {20, 19, 0, -0.5f},
                          {-19.8f, -18.8f, -0.2f, 0.3f}}) {
        starter.position({c.starterX, 0, 0});
        attacker.position({c.attackerX, 0, 0});
        attacker.WrestleDistanceAbjustment(starter, 1.5f);
        // No frame has run yet, so the slide is worked out from the speed given to the body, not
        // from a change of position.
        EXPECT_NEAR(Extend_C::GetDashDistance(*starter._rigidbody2D, false), c.starterSlide, 0.01) << c.attackerX;
        EXPECT_NEAR(Extend_C::GetDashDistance(*attacker._rigidbody2D, false), c.attackerSlide, 0.01) << c.attackerX;
    }
}

class Afterimage : public SparringTest {
protected:
    Afterimage() { RunFrames(1); }

    double SecondsShown() {
        const double start = Time().Now();
        RunUntil([this] { return !phantom.IsShown(); });
        return Time().Now() - start;
    }

    Dummy& fighter = NewDummy(3);
    Phantom& phantom = *Instantiate("Phantom/Hero").Get<Phantom>();
};

TEST_F(Afterimage, FadesByItsTintAndStartsOverWhenReused) {
    EXPECT_FALSE(phantom.IsShown());
    phantom.Mirror(fighter, kBlack, 1);
    EXPECT_NEAR(SecondsShown(), 1.12, 0.04);

    // An end time of zero comes first, and the image is then reused after 0.4 s. The full 0.77 s
    // must follow, not what was left of the first showing, and the animator must be running again.
    phantom.Mirror(fighter, kWhite, 0);
    RunSeconds(0.4f);
    phantom.Mirror(fighter, kWhite, 1);
    EXPECT_NEAR(SecondsShown(), 0.77, 0.04);
    EXPECT_TRUE(phantom._animator->IsEnabled());
}

TEST_F(Afterimage, TakesUpTheFightersMoveAndFreezesPastItsEndTime) {
    fighter.direction_Right(false);
    fighter._animator->Play("Attack1", Entry::Normalised(0.2f));
    phantom.Mirror(fighter, kWhite, 0.4f);
    const auto tip = [](const CombatModule& of) { return of._animator->Bone("Weapon")->ToWorld({0, 0.5f, 0}); };
    // Comparing the tip of the weapon checks the place, the facing and the point in the move
    // together.
    EXPECT_NEAR(glm::distance(tip(phantom), tip(fighter)), 0, 0.01);
    RunSeconds(0.6f);
    // 0.6 s later the move has halted just past the end time of 0.4 instead of playing on.
    EXPECT_NEAR(phantom._animator->Current().normalisedTime, 0.43, 0.04);
}

TEST_F(Afterimage, ShowsNothingWithoutClips) {
    phantom.StartsClip({}, Vec3(0), true, kWhite, 0, 1.0f, 1);
    EXPECT_FALSE(phantom.IsShown());
}

}  // namespace
}  // namespace thornveil
