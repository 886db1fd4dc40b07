/*
 * Plays fights frame by frame with a bot and tells how they ended. PlayOut is the loop at the
 * centre, and PlayDuel puts the screens before and after a single fight around it.
 * AwaitNextOpponent bridges the gap between one kill and the next fight of an endless run.
 */
#include "playtest/fights.hpp"

#include "game/buffs/cards/ui_skill_card.hpp"

namespace thornveil::playtest {

namespace {

constexpr float kLongestIntervalSeconds = 20;
constexpr float kHurtBelowShare = 0.7f;

/// Any card, but one that speaks of health when the hero is hurt and there is one.
const UI_SkillCard& Choose(const std::vector<UI_SkillCard*>& dealt, Random& whim) {
    std::vector<UI_SkillCard*> healing = dealt;
    std::erase_if(healing,
                  [](const UI_SkillCard* card) { return card->_detail->text.find("血量") == std::string::npos; });
    // With a full health of 100, 69 counts as hurt and 70 does not.
    const bool hurt = Session::Hero().HP < kHurtBelowShare * static_cast<float>(Session::Hero().MaxHP());
    return *whim.Pick(hurt && !healing.empty() ? healing : dealt);
}

}  // namespace

FightOutcome PlayOut(Session& session, Bot& bot, const Referee& referee) {
    const Ref<ZavAI::ComBatAI_A> opponent = RefTo(Session::Opponent());
    // The referee's count may already be above zero from earlier fights, so only a change from
    // this value ends the loop.
    const int stalls = referee.stalls;
    FightOutcome outcome;
    while (!opponent->isDeath && !Session::Hero().isDeath && referee.stalls == stalls) {
        if (opponent->HasStarted()) bot.Play(*opponent);
        session.Frame();
        outcome.seconds += session.FrameSeconds();
    }
    bot.hands.ReleaseAll();
    outcome.lost = Session::Hero().isDeath;
    // When both die in the same frame, the fight counts as lost, not won.
    outcome.won = !outcome.lost && opponent->isDeath;
    return outcome;
}

FightOutcome PlayDuel(Session& session, Bot& bot, const Referee& referee, int opponent) {
    session.ChooseOpponent(opponent);
    session.StartFight();
    const FightOutcome outcome = PlayOut(session, bot, referee);
    if (outcome.won || outcome.lost) session.DismissResult();
    return outcome;
}

void AwaitNextOpponent(Session& session, Random& whim) {
    const auto hasCome = [] { return !Session::Opponent()->isDeath && Session::Opponent()->_mobileModules.isEnabled; };
    const auto cards = [] { return Main_Canvas::_main()->Owner().GetAllInChildren<UI_SkillCard>(); };
    // The result is not checked, since either outcome leads on to the wait below, which also needs
    // the cards to be gone.
    session.RunUntil([&] { return hasCome() || !cards().empty(); }, kLongestIntervalSeconds);
    if (const auto dealt = cards(); !dealt.empty()) session.Click(Choose(dealt, whim).Owner().name);
    if (!session.RunUntil([&] { return hasCome() && cards().empty(); })) throw Fault("no opponent follows the kill");
}

}  // namespace thornveil::playtest
