#include <set>

#include "engine/scene/template.hpp"
#include "game/enemies/twins/gemini_root.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

using namespace ZavAI;

class Twins : public FightTest {
protected:
    Twins() {
        Begin(0, 19);
        Hero().Event_RoleAction.Subscribe(Hero(), [this](RoleActions action, const RoleValue& value) {
            if (action != RoleActions::UnderAttack) return;
            const auto& attacker = *std::get<HitData_Enemy>(value).AttackerAs<Enemy_Gemini>();
            blows.emplace(&attacker, attacker.GetStateInfo().name);
            Hero().HP = Hero().MaxHP();
        });
        left = RefTo(NewTwin(-3));
        right = RefTo(NewTwin(3));
        pair = std::make_unique<GeminiRoot>(Hero(), 20, -20, *left, *right, [this] { ++defeats; });
        game->Frame();
    }

    static Enemy_Gemini* NewTwin(float x) {
        Enemy_Gemini* twin = Instantiate(FindTemplate("Opponents/Twin")).Get<Enemy_Gemini>();
        twin->position({x, 0, 0});
        return twin;
    }

    /// As a finisher does at its first stroke. It reports the death only at its end.
    static void Fell(Enemy_Gemini& twin) {
        twin.Death();
        twin.StopAllRoutines();
        twin.SetEnabled(false);
        twin._weapon->Disarm();
        twin.ExtendedClip("Victim_0");
        twin._animator->Play("ExtendedClip");
    }

    Ref<Enemy_Gemini> left;
    Ref<Enemy_Gemini> right;
    std::unique_ptr<GeminiRoot> pair;
    std::set<std::pair<const Enemy_Gemini*, std::string>> blows;
    int defeats = 0;
};

TEST_F(Twins, TakeTurnsWhileTheOtherFeints) {
    bool feinted = false;
    const auto seenEverything = [&] {
        EXPECT_FALSE(left->thread_Attack && right->thread_Attack);
        feinted |= pair->B->IsName("Attack_0");
        return feinted && blows.size() == 4;
    };
    EXPECT_TRUE(game->RunUntil(seenEverything, 120));
}

TEST_F(Twins, ADeadTwinGetsNoOrdersAndTheSurvivorFightsOnAfterSixSeconds) {
    game->Run(1);
    Fell(*left);
    EXPECT_FALSE(game->RunUntil([&] { return left->thread_Attack || !left->IsName("ExtendedClip"); }, 25));

    ASSERT_TRUE(game->RunUntil([&] { return !right->thread_Attack; }));
    left->Event_Death.Raise(left);
    Destroy(left->Owner());
    EXPECT_FALSE(game->RunUntil([&] { return right->thread_Attack.IsRunning(); }, 5.9f));

    // A stagger is nothing for him to escape from, so his loop has to wait it out by itself.
    right->Interrupt(1);
    blows.clear();
    EXPECT_TRUE(game->RunUntil([&] { return !blows.empty(); }, 15));

    EXPECT_EQ(defeats, 0);
    Fell(*right);
    right->Event_Death.Raise(right);
    game->Run(3);
    EXPECT_EQ(defeats, 1);
}

TEST_F(Twins, DisposingRemovesBothAndReportsNoDefeat) {
    game->Run(2);
    pair->Dispose();
    pair->Dispose();
    game->Run(2);
    EXPECT_FALSE(left || right);
    EXPECT_EQ(defeats, 0);
}

TEST_F(Twins, ASupportMoveEndsWithItsTwinWhoeverStartedIt) {
    pair->StopThreed();
    // He is destroyed at a different moment each time: in his dash, or while he waits to rest after it.
    for (int frames = 1; frames < 60; frames += 2) {
        SCOPED_TRACE(frames);
        const Ref<Enemy_Gemini> twin = RefTo(NewTwin(6));
        game->Frame();
        const RoutineHandle move = StartDetached(twin->GiveWay());
        game->Frame();
        twin->transitionTime = 1;  // A fade in fixed time is still under way when the dash ends, so he waits to rest.
        for (int frame = 0; frame < frames; ++frame) game->Frame();
        Destroy(twin->Owner());
        game->Run(0.5f);
        EXPECT_FALSE(move.IsRunning());
    }
}

}  // namespace
}  // namespace thornveil
