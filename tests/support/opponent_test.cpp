/*
 * Drives one opponent through single attacks and single blows in the held duel. Confront places
 * the fighters and starts the records, Face plays an attack while the records fill, and
 * ExpectAnswers checks his reactions row by row. Confront has to come first, because it creates
 * the game the others use.
 */
#include "support/opponent_test.hpp"

namespace thornveil {

void OpponentTest::Confront(int opponent, float gap, float heroX) {
    Begin(opponent, gap);
    Hero().position({heroX, 0, 0});
    Opponent().position({heroX + gap, 0, 0});
    Hero().Event_RoleAction.Subscribe(Hero(), [this](RoleActions action, const RoleValue& value) {
        if (action != RoleActions::UnderAttack) return;
        // An afterimage is told by its tag. Any other blow is credited to the state the opponent
        // is in when it lands.
        const bool ghost = std::get<HitData_Enemy>(value).hitData.tag_Attack == Phantom::TagName;
        struckBy.emplace(ghost ? "ghost" : Opponent().GetStateInfo().name);
    });
    states.clear();
    struckBy.clear();
}

void OpponentTest::Face(Routine attack, Guard guard) {
    playtest::Session::Press(KeyCode::C, guard == Guard::Held);
    game->Run(0.3f);
    Opponent().StartRoutine(Opponent().thread_Attack, std::move(attack));
    // The condition does upkeep on each poll: it refills both fighters and turns the hero round,
    // so that nobody tires before the attack ends.
    const auto over = [&] {
        Hero().HP = Hero().MaxHP();
        Hero().STR = Hero().MaxSTR();
        Opponent().STR = Opponent().MaxSTR();
        Hero().forewarning = 1;
        Hero().direction_Right(Hero().TargetOnRight(Opponent().Owner()));
        if (guard == Guard::Dropped) Hero().defenceTime = 1;
        states.emplace(Opponent().GetStateInfo().name);
        return !Opponent().thread_Attack && !Hero().inWrestle;
    };
    ASSERT_TRUE(game->RunUntil(over, 30));
    // An afterimage may still be on its way.
    game->RunUntil([&] { return !over(); }, 1.5f);
}

void OpponentTest::ExpectAnswers(std::initializer_list<Blow> blows) {
    ZavAI::ComBatAI_A& opponent = Opponent();
    opponent.currentAttributes.DEF = 0;
    for (const Blow& blow : blows) {
        // Reset for each row, so damage from one blow does not carry into the next.
        opponent.HP = opponent.MaxHP();
        opponent.STR = blow.endurance * opponent.MaxSTR();
        opponent._animator->Play(blow.state, Entry::Normalised(blow.at));
        opponent.getHurtLevel = blow.level;
        opponent._weapon->SetActive(blow.armed ? CombatModule::kFirstAttackId : 0, false);

        SCOPED_TRACE(&blow - blows.begin());
        EXPECT_EQ(opponent.ReceiveAttack({.transform = RefTo(Hero().Owner()), .type_Attack = blow.type, .attack = 120}),
                  blow.answer);
        EXPECT_EQ(opponent._animator->Next().name, blow.reaction);
        EXPECT_FLOAT_EQ(opponent.MaxHP() - opponent.HP, blow.damage);
    }
}

}  // namespace thornveil
