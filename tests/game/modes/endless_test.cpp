/*
 * Drives an endless run from kill to kill and checks what happens in between: the stronger next
 * opponent, the cards that stop the game, the free and the advert way to take them all, and the
 * count shown at death. SetUp leaves a fight running. Most tests then call Kill in place of
 * fighting and either inspect the cards or let AwaitNextOpponent carry the run on, with the seeded
 * whim for its choices. Run keeps advancing while the time scale is 0, which lets the tests wait
 * out the pause.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.hpp"
#include "engine/storage/key_values.hpp"
#include "engine/ui/pointers.hpp"
#include "game/adverts/tap_ad_zav.hpp"
#include "game/buffs/cards/ui_skill_card.hpp"
#include "playtest/fights.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using playtest::Session;
using testing::ElementsAre;
using GetAll = BuffChoice::GetAll;

class EndlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.ReachChoiceScreen();
        game.Click("Endless");
        game.Run(0.2f);
        game.StartFight();
    }

    /// Stands in for a fight and its finisher.
    static void Kill() {
        Session::Opponent()->Disable_AI();
        Session::Opponent()->Death();
    }
    void KillAndAwaitCards() {
        Kill();
        // Cards appear some time before they can be pressed. Waiting until Card 0 can be located,
        // not just until cards exist, lets the caller click at once.
        ASSERT_TRUE(game.RunUntil([] { return Pointers::Locate("Card 0").has_value(); }));
    }
    std::string DieAndReadResult() {
        Session::Hero().Death();
        game.Run(4);
        // The text is copied before the result is dismissed, and the four seconds before it give
        // the result time to appear.
        const std::string result = Session::Training().text_A->text;
        game.DismissResult();
        return result;
    }
    static std::vector<UI_SkillCard*> Cards() { return Hud::Current()->Owner().GetAllInChildren<UI_SkillCard>(); }
    static std::size_t BuffCount() { return Session::Hero().buffList.size(); }
    static BuffChoice& Choice() { return Session::Training().buffChoice; }

    // Declared before the session, so it is constructed first and destroyed last, and is present
    // while the session starts and shuts down.
    ErrorWatch errors;
    Session game;
    Random whim{1};
};

TEST_F(EndlessTest, AKillBringsACardAndADeathTheCountAndAFreshStart) {
    EXPECT_EQ(Session::Opponent()->HP, 5000);
    Session::Opponent()->HP = 1;
    const playtest::Referee referee(game);
    ASSERT_TRUE(PlayOut(game, *playtest::Bot::Make("skilled", 1), referee).won);
    // The reference becomes empty when the object is destroyed. This lets the test see later that
    // the body is cleared away within a second of the run's end.
    const Ref<Object> corpse = RefTo(Session::Opponent()->Owner());
    AwaitNextOpponent(game, whim);
    EXPECT_EQ(BuffCount(), 1);
    EXPECT_EQ(Time().timeScale, 1);

    EXPECT_EQ(DieAndReadResult(), "斩杀 X﹏X: 1!");
    EXPECT_TRUE(game.RunUntil([&] { return !corpse; }, 1));
    EXPECT_EQ(BuffCount(), 0);
    EXPECT_FALSE(Pointers::Locate("Opponents"));
    // The second run dies without a kill, so a count of 0 shows that the 1 of the run before was
    // not carried over.
    game.StartFight();
    EXPECT_EQ(Session::Hero().HP, Session::Hero().MaxHP());
    EXPECT_EQ(DieAndReadResult(), "斩杀 X﹏X: 0?");
}

TEST_F(EndlessTest, AnOpponentWhoVanishesEndsTheRun) {
    Destroy(Session::Opponent()->Owner());
    ASSERT_TRUE(game.RunUntil([] { return !Session::Training().IsRunning(); }, 1));
    EXPECT_FALSE(Session::Hero().fight());
}

TEST_F(EndlessTest, EachOpponentComesOnceARoundAndStrongerThanTheLast) {
    std::set<std::string> round;
    // After the tenth kill, for example, the next opponent has 5000 + 500 * 10 = 10000 health, one
    // and a half times his own attack, double defence and double endurance, and from then on no
    // attack interval. Endurance is scaled from the MaxMP attribute.
    for (int kills = 1; kills <= 11; ++kills) {
        Kill();
        AwaitNextOpponent(game, whim);
        const ZavAI::ComBatAI_A& next = *Session::Opponent();
        const Attributes_Characters own = next.parameters.attributes;
        EXPECT_EQ(next.HP, 5000 + 500 * kills);
        EXPECT_EQ(next.ATK(), own.ATK + own.ATK * kills / 20);
        EXPECT_EQ(next.DEF(), own.DEF + own.DEF * kills / 10);
        EXPECT_EQ(next.MaxSTR(), own.MaxMP + own.MaxMP * kills / 10);
        EXPECT_EQ(next.parameters.attackInterval == 0, kills >= 10);
        EXPECT_NEAR(next.position().y, 0, 0.1f);
        // Insertion fails on a name already met in this round. The set is emptied after five
        // kills, and the opponent from SetUp never enters it, so eleven kills cover two full
        // rounds and the start of a third.
        EXPECT_TRUE(round.insert(next.Owner().name).second);
        if (kills % 5 == 0) round.clear();
    }
}

TEST_F(EndlessTest, TheCardsPauseTheGameAndTakeOnePress) {
    Choice().getAllCode = GetAll::Free;
    Kill();
    ASSERT_TRUE(game.RunUntil([] { return !Cards().empty(); }));
    EXPECT_EQ(Time().timeScale, 0);
    EXPECT_FALSE(Pointers::Locate("Menu"));
    // The cards are visible by now but don't yet take presses, so a click meant for the fight
    // can't choose one.
    game.Run(0.6f);
    EXPECT_FALSE(Pointers::Locate("Card 0")) << "a player who is still hammering must not pick blind";
    EXPECT_FALSE(Camera::Main()->targetTexture);

    const UI_SkillCard& card = *Cards().at(2);
    EXPECT_EQ(card.rectTransform().anchoredPosition, Vec2(-Cards()[0]->rectTransform().anchoredPosition.x, 100));
    EXPECT_EQ(card._state->text, "New!");
    const int id = card.value.buffClass->id;
    game.Click("Card 2");
    EXPECT_TRUE(PlayerBuff::HeldBy(Session::Hero(), id));
    for (const char* control : {"Card 1", "Card 2", "Take all"}) EXPECT_FALSE(Pointers::Locate(control)) << control;
    // The game stays stopped for more than 0.4 seconds after the pick and runs again by 0.6, when
    // the cards are gone too.
    game.Run(0.4f);
    EXPECT_EQ(Time().timeScale, 0);
    game.Run(0.2f);
    EXPECT_EQ(Time().timeScale, 1);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(EndlessTest, TheLastLevelComesAloneAndThenThereAreNoCards) {
    // Binds the first buff on offer 35 times, which leaves a single level in the whole pool. The
    // card for it is centred, and taking all is not offered for one card.
    for (int taken = 0; taken < 35; ++taken) Choice().BindingBuff(BuffChoice::GetAvailableBuff().at(0));
    KillAndAwaitCards();
    ASSERT_EQ(Cards().size(), 1);
    const UI_SkillCard& card = *Cards()[0];
    EXPECT_EQ(card.rectTransform().anchoredPosition.x, 0);
    EXPECT_EQ(card._state->text, "Level UP");
    EXPECT_EQ(card._detail->text, "\u3000" + card.value.buffClass->GetTextData(3).description);
    EXPECT_FALSE(Pointers::Locate("Take all"));
    AwaitNextOpponent(game, whim);

    // The second kill finds nothing left to offer, so the next opponent arrives without a pause.
    // His health is 5000 + 500 * 2 = 6000.
    Kill();
    game.Run(6.2f);
    EXPECT_EQ(Session::Opponent()->MaxHP(), 6000);
    EXPECT_FALSE(Main::isPause());
}

TEST_F(EndlessTest, TakingAllForFreeBindsTheCardsInTurnOnce) {
    Choice().getAllCode = GetAll::Free;
    KillAndAwaitCards();
    game.Click("Take all");
    std::vector<std::size_t> counts;
    // Samples are 0.12 seconds apart. The first card is bound by the click itself and one more by
    // each of the next two samples; the last sample shows that none is bound twice.
    for (int i = 0; i < 4; ++i, game.Run(0.12f)) counts.push_back(BuffCount());
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 3));
    EXPECT_EQ(KeyValues::GetInt("ADRequest"), 1);
    EXPECT_EQ(Choice().getAllCode, GetAll::NotOffered);
    EXPECT_FALSE(Session::Opponent()->isDeath);
}

TEST_F(EndlessTest, AnAdvertGrantsAllOnlyWhenItIsWatchedToTheEnd) {
    Choice().getAllCode = GetAll::ForAdvert;
    // Skipping grants nothing and leaves the offer standing, so the second pass can press Take all
    // again without setting the code. Both requests are counted, but the point, the buffs and the
    // stored play time come with the watched advert.
    for (const auto& [way, buffs] : {std::pair{"Skip", 0u}, {"Close", 3u}}) {
        KillAndAwaitCards();
        game.Click("Take all");
        game.Run(1);
        EXPECT_TRUE(Session::Opponent()->isDeath) << "the run waits for the advert";
        game.Click(way);
        game.Run(0.5f);
        EXPECT_EQ(BuffCount(), buffs);
        EXPECT_EQ(KeyValues::Has("LastPlayTime"), buffs > 0);
        ASSERT_FALSE(Session::Opponent()->isDeath);
    }
    EXPECT_EQ(KeyValues::GetInt("ADRequest"), 2);
    EXPECT_EQ(TapAD_Zav::tapAdPoints(), 1);
    EXPECT_EQ(Choice().getAllCode, GetAll::NotOffered);
}

}  // namespace
}  // namespace thornveil
