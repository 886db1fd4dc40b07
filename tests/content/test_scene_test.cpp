/*
 * Drives the test scene through a real game session, clicking its exhibits as a player would. One
 * test follows the guided tour and checks the state of the game at each named moment, then goes on
 * into an ordinary fight. The others leave exhibits early or let the hero die in one, and check
 * that the next thing still starts from a clean state.
 */
#include <map>

#include "engine/render/sprite_renderer.hpp"
#include "engine/storage/key_values.hpp"
#include "game/adverts/tap_ad_zav.hpp"
#include "game/buffs/player_buff.hpp"
#include "playtest/exhibit_tour.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using playtest::ExhibitTour;
using playtest::Session;

class TestScene : public ::testing::Test {
protected:
    TestScene() { game.ReachChoiceScreen(); }

    static bool HasBubble() { return FindObject("Box_Dialog(Clone)") != nullptr; }
    // Looks for a live text that matches the words exactly; a longer text that contains them does
    // not count.
    static bool Shows(std::string_view words) {
        return std::ranges::any_of(FindObject("Main Canvas")->GetAllInChildren<Text>(),
                                   [&](const Text* text) { return text->IsLive() && text->text == words; });
    }
    static bool PlateIsLit() { return FindObject("Plate")->FindChild("Light")->Get<SpriteRenderer>()->IsEnabled(); }
    // Counts the listed buffs that the hero holds, and wants exactly three, so an extra one fails
    // as well.
    static bool HoldsThreeBuffs() {
        return 3 == std::ranges::count_if(PlayerBuff::playerBuffList(), [](const auto& entry) {
                   return PlayerBuff::HeldBy(Session::Hero(), entry.second.id) != nullptr;
               });
    }
    // False also when there is no traitor, so the checks can ask at moments when he is absent.
    static bool TraitorIsHurt() {
        const Object* traitor = FindObject("Traitor");
        return traitor && traitor->Get<CombatModule>()->HP < traitor->Get<CombatModule>()->MaxHP();
    }

    // Declared before the session, so it is constructed first and destroyed last, and is there for
    // the session's start and end.
    ErrorWatch errors;
    Session game;
};

TEST_F(TestScene, EveryExhibitDoesItsPartAndTheGameGoesOnAfterwards) {
    // Pairs a moment of the tour with what must hold just then. A skipped video leaves the advert
    // points at 0 and a watched one brings them to 1, so the order of the tour matters to these
    // checks.
    std::map<std::string, std::function<bool()>> expected{
        {"quarrel", HasBubble},
        {"banter", HasBubble},
        {"rewriting", HasBubble},
        {"named", [] { return Shows("Pass, Wren."); }},
        {"twins-fallen", [] { return FindObject("Fallen twin") && !Session::Hero().isDeath; }},
        {"flight", [] { return Session::Hero().IsName("DashATK_Fly") && !TraitorIsHurt(); }},
        {"flying-cut", TraitorIsHurt},
        {"flash-strike", TraitorIsHurt},
        {"lesson", [] { return Shows("A blade is for cutting."); }},
        {"carrying", [] { return FindObject("Rock")->Position().y > 2 && !PlateIsLit(); }},
        {"plate-lit", PlateIsLit},
        {"switch-thrown", [] { return !PlateIsLit() && std::abs(FindObject("Rock")->Position().x) < 0.1f; }},
        {"companion", [] { return glm::distance(FindObject("Elfin")->Position(), Main::Position()) < 3.2f; }},
        {"camera", [] { return std::abs(Main_Camera::subObject().LocalEuler().z - 3) < 0.01f; }},
        {"tools", [] { return FindObject("VFX_Sprite(Clone)") != nullptr; }},
        {"video-skipped", [] { return Shows("The advert was skipped") && TapAD_Zav::tapAdPoints() == 0; }},
        {"all-for-advert", [] { return HoldsThreeBuffs() && TapAD_Zav::tapAdPoints() == 1; }},
        {"all-free", [] { return HoldsThreeBuffs() && KeyValues::GetInt(TapAD_Zav::kRequestsKey) == 2; }},
    };
    ExhibitTour tour(game, [&](const std::string& moment) {
        // Taking the entry out runs its check once at most. A moment that is not in the map passes
        // without a check.
        if (const auto check = expected.extract(moment)) EXPECT_TRUE(check.mapped()()) << moment;
    });
    tour.Enter();
    tour.SeeEverything();
    // Whatever is left names a moment that the tour never reached, which would otherwise go
    // unnoticed.
    EXPECT_TRUE(expected.empty());

    tour.Leave();
    game.Click("Leave");
    EXPECT_TRUE(game.RunUntil(HasBubble, 60)) << "bubbles find the new scene's canvas";
    game.Click("Yes");
    game.StartFight();
    // A hero who loses health shows that the fight is really running after the visit, and not just
    // loaded.
    EXPECT_TRUE(game.RunUntil([] { return Session::Hero().HP < Session::Hero().MaxHP(); }, 30));
}

TEST_F(TestScene, AnExhibitThatIsLeftHalfWayLeavesNothingBehind) {
    // The tour is used only to get into the scene, with no callback for its moments; the exhibits
    // are then clicked one by one.
    ExhibitTour(game, {}).Enter();
    for (const char* exhibit : {"Quarrel", "Rewriting", "Twins", "Lesson", "Props", "Companion", "Camera"}) {
        // Interrupts each exhibit once early and once later, as different objects may exist by
        // then. Seven exhibits make fourteen interruptions.
        for (const float seconds : {1.2f, 4.1f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", exhibit, seconds));
            game.Click(exhibit);
            game.Run(seconds);
            game.Click("Back");
            // Gives the scene two seconds to clear away and the hero and camera time to return
            // before anything is checked.
            game.Run(2);
            for (const char* name : {"Exhibit", "Traitor", "Twin", "Box_Dialog(Clone)", "Tutorial", "Use"}) {
                EXPECT_EQ(FindObject(name), nullptr) << name;
            }
            // Beyond leftover objects, the hero must be free to act, back at his place, and seen
            // by a camera at its base position.
            EXPECT_TRUE(Session::Hero().IsTag(Main::Unrestricted));
            EXPECT_NEAR(Main::Position().x, -2.5f, 0.1f);
            EXPECT_LT(glm::distance(Main_Camera::subObject().LocalPosition(), Main_Camera::basePosition()), 0.01f);
        }
    }
}

TEST_F(TestScene, AHeroWhoFallsToTheTwinsIsOnHisFeetForTheNextExhibit) {
    ExhibitTour(game, {}).Enter();
    game.Click("Twins");
    // Waits until the player has control before touching the hero's health, and stops the test if
    // that never comes.
    ASSERT_TRUE(game.RunUntil([] { return Main_Input::control(); }));
    // With one point left, the next blow that does damage should bring him down, which keeps the
    // wait short.
    Session::Hero().HP = 1;
    ASSERT_TRUE(game.RunUntil([] { return Session::Hero().isDeath; }, 30));
    // Goes straight to another exhibit without Back, so the choice itself has to revive him and
    // restore his full health.
    game.Click("Two strikes");
    EXPECT_EQ(Session::Hero().HP, Session::Hero().MaxHP());
    // The new exhibit must also play through to its blow; full health alone would not show that
    // the hero can act.
    EXPECT_TRUE(game.RunUntil(TraitorIsHurt));
}

}  // namespace
}  // namespace thornveil
