/*
 * Hooks Watch to the session's played frames, where it counts the fight frames and those in which
 * the fighters stand too deep in each other; OverlapShare divides the two counts.
 */
#include "playtest/spacing.hpp"

#include "game/combat/body_space.hpp"

namespace thornveil::playtest {

namespace {

float BodyRadius(const CombatModule& fighter) {
    const auto* space = fighter.Owner().Get<BodySpace>();
    return space ? space->radius : 0;
}

bool IsDashing(const CombatModule& fighter) {
    return fighter.IsTag(Main::Dashing) || fighter.IsName(Main::Dashing) || fighter.NextName(Main::Dashing);
}

}  // namespace

Spacing::Spacing(Session& session) : watching_(session.framePlayed.Subscribe([this] { Watch(); })) {}

float Spacing::Overlap(float gap, float radiusA, float radiusB) {
    return radiusA + radiusB - std::abs(gap);
}

bool Spacing::TooClose(float gap, float radiusA, float radiusB) {
    // Radii of 0.5 and 0.3 give a limit of 0.2: a gap of 0.5 overlaps by 0.3 and is too close,
    // while one of 0.7 overlaps by 0.1 and isn't.
    return Overlap(gap, radiusA, radiusB) > 2 * std::min(radiusA, radiusB) / 3;
}

void Spacing::Watch() {
    const bool inGame = Main_Canvas::_main() && Main_Canvas::_main()->_training && Session::Training().IsRunning();
    ZavAI::ComBatAI_A* opponent = inGame ? Session::Opponent() : nullptr;
    if (!opponent || !opponent->HasStarted() || opponent->isDeath) return;
    const Main_Combat& hero = Session::Hero();
    if (hero.isDeath) return;

    // Counted before the dash test, so frames with a dash lower the share instead of dropping out
    // of it.
    ++fightFrames_;
    const float gap = opponent->position().x - hero.position().x;
    if (!IsDashing(hero) && !IsDashing(*opponent) && TooClose(gap, BodyRadius(hero), BodyRadius(*opponent))) {
        ++overlapping_;
    }
}

double Spacing::OverlapShare() const {
    return fightFrames_ > 0 ? static_cast<double>(overlapping_) / fightFrames_ : 0;
}

}  // namespace thornveil::playtest
