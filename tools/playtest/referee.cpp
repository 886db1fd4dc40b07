/*
 * Watches a session after each frame and counts the times it seems stuck. Watch finds the current
 * opponent, has Record note both fighters, and lets WatchFight put conditions such as a helpless
 * hero to Try. Try adds up how long a condition has held and counts a stall at its limit.
 * CountHits tallies the results of hits through subscriptions that it renews when they lapse.
 */
#include "playtest/referee.hpp"

#include <bit>

namespace thornveil::playtest {

namespace {

// Indexed by the value of a HitType, so the order must follow that enum.
constexpr std::array kResultNames{"none", "hit", "guarded", "broken", "evaded", "parried"};
constexpr float kArenaTolerance = 0.3f;

bool CanAct(const Main_Combat& hero) {
    constexpr std::array kFreeTags{Main::Unrestricted, Main::Defense, Main::After_Attack, Main::After_Defense};
    const bool free = std::ranges::any_of(kFreeTags, [&](const char* tag) { return hero.IsTag(tag); });
    const bool charging =
        hero.IsName(hero::kCounterCharge) && (hero.onAttack || Hud::actions().Player.Phantom.IsHeld());
    return Main_Input::control() && !hero.inWrestle && (free || charging);
}

bool IsLeftAlone(const ZavAI::ComBatAI_A& opponent) {
    return !opponent.IsReeling() && !opponent.IsTag(Main::Interrupt) && !opponent.inWrestle;
}

}  // namespace

Referee::Referee(Session& session) : session_(session), watching_(session.framePlayed.Subscribe([this] { Watch(); })) {}

void Referee::Watch() {
    // A pause has a cause only while something is on screen to end it.
    const bool choosingCard = Main::isPause() && FindObject("UI_CardBase(Clone)");
    Try(slowTime_, Time().timeScale < 1 && !choosingCard);

    const bool inGame = Main_Canvas::_main() && Main_Canvas::_main()->_training;
    ZavAI::ComBatAI_A* opponent = inGame && Session::Training().IsRunning() ? Session::Opponent() : nullptr;
    // A new opponent starts the fight's clocks afresh and drops the old subscription, so that
    // CountHits joins the new one. slowTime_ goes on, as it also runs outside a fight.
    if (opponent != opponent_.Get()) {
        opponent_ = RefTo(opponent);
        idleOpponent_.seconds = helplessHero_.seconds = endlessFight_.seconds = 0;
        opponentHits_.Cancel();
    }
    if (!opponent || !opponent->HasStarted()) return;
    Record(Session::Hero(), heroStates);
    Record(*opponent, opponentStates);
    if (!opponent->isDeath && !Session::Hero().isDeath) WatchFight(*opponent);
}

void Referee::WatchFight(ZavAI::ComBatAI_A& opponent) {
    const Main_Combat& hero = Session::Hero();
    CountHits(opponent);

    // Stores this frame's health and compares it with the last; any change, up or down, restarts
    // the idle clock.
    const bool wounded = std::exchange(opponentHealth_, opponent.HP) != opponent.HP;
    Try(idleOpponent_, IsLeftAlone(opponent) && !wounded && !opponent.IsTag(Main::Attack));
    Try(helplessHero_, !CanAct(hero));
    // The condition is always true, so this clock measures the length of the fight.
    Try(endlessFight_, true);
}

void Referee::CountHits(ZavAI::ComBatAI_A& opponent) {
    const auto count = [this](HitType result) { ++hitResults[kResultNames.at(static_cast<std::size_t>(result))]; };
    // An opponent drops its listeners whenever it is interrupted, and some do as a wrestle starts.
    if (!opponentHits_.IsActive())
        opponentHits_ = opponent.Event_Hit.Subscribe([count](HitType result) {
            // Left out here because the hero's StartWrestle counts it below.
            if (result != HitType::招架) count(result);
        });
    if (heroHits_.IsActive()) return;
    heroHits_ = Session::Hero().Event_RoleAction.Subscribe([count](RoleActions action, const RoleValue& value) {
        if (action == RoleActions::AttackHit) count(std::get<AttackHitData>(value).result);
        if (action == RoleActions::StartWrestle) count(HitType::招架);
    });
}

void Referee::Record(const CombatModule& fighter, std::set<std::string>& states) {
    states.emplace(fighter._animator->Current().name);
    const Vec3 at = fighter.position();
    for (const float number : {at.x, at.y, fighter.HP, fighter.STR}) {
        // Works on the bits, so the smallest difference in a float changes the result. The added 1
        // makes zeros count too: from 0, a 0 leads to 1.
        stateHash = (stateHash ^ std::bit_cast<std::uint32_t>(number)) * 1099511628211u + 1;
    }

    const Ilevel& level = *CurrentLevel::Main_Level();
    // Height has no upper limit, but isfinite turns away an infinite y or z, and a NaN in x fails
    // the comparisons.
    const bool inside = at.x > level.startLocation().x - kArenaTolerance &&
                        at.x < level.endLocation().x + kArenaTolerance && at.y > -kArenaTolerance &&
                        std::isfinite(at.y + at.z);
    if (!inside) Log::Error("{} is out of the arena, at ({}, {}, {})", fighter.Owner().name, at.x, at.y, at.z);
}

void Referee::Try(Patience& patience, bool holds) {
    // One frame without the condition sets the clock back to 0. With a limit of 10 seconds, a
    // condition that holds for 25 counts two stalls.
    patience.seconds = holds ? patience.seconds + session_.FrameSeconds() : 0;
    if (patience.seconds < patience.limit) return;
    patience.seconds = 0;
    ++stalls;
    const auto state = [](const CombatModule* fighter) {
        return fighter && fighter->HasStarted() ? fighter->_animator->Current().name : "-";
    };
    // slowTime_ can run out where there is no hero, so the hero is asked for only if Main exists.
    Log::Warning("Stall at {:.1f} s: {} (hero {}, opponent {})", Time().RealNow(), patience.complaint,
                 state(Main::_main() ? &Session::Hero() : nullptr), state(opponent_.Get()));
}

}  // namespace thornveil::playtest
