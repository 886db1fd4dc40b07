#include "playtest/bots/skilled.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil::playtest {

namespace {

constexpr float kScatterSeconds = 0.07f;   // the standard deviation of its timing
constexpr float kLeadSeconds = 0.035f;     // it means to answer a blow this long before its trail shows
constexpr float kPlanningSeconds = 0.07f;  // so that the moment of the answer does not hang on the length of a frame
constexpr float kSameBlowProgress = 0.04f;
constexpr float kReach = 2.3f;
constexpr float kSafeGap = 6;
constexpr float kWarySeconds = 0.55f;  // it starts no swing this near to a blow
constexpr float kDashEndurance = 0.52f;

}  // namespace

void Skilled::Decide(const ZavAI::ComBatAI_A& opponent) {
    const auto sight = eyes_.Look(opponent);
    if (!sight) return;
    before_ = std::exchange(sight_, *sight);
    Learn();
    if (AnswerPrompts() || Defend() || Riposte()) return;
    if (Time().RealNow() >= committedUntil_) Attack();
}

void Skilled::Learn() {
    if (before_.move != 0 && sight_.move != before_.move && before_.moveProgress > 0.8f)
        known_.try_emplace(before_.move);
    if (sight_.move == 0 || !sight_.trail || before_.trail) return;

    std::vector<Blow>& blows = known_[sight_.move];
    const auto next = std::ranges::lower_bound(blows, sight_.moveProgress - kSameBlowProgress, {}, &Blow::progress);
    if (next == blows.end() || next->progress > sight_.moveProgress + kSameBlowProgress) {
        // The trail began at some time between the two sights.
        const float earliest = before_.move == sight_.move ? before_.moveProgress : sight_.moveProgress;
        blows.insert(next, {(earliest + sight_.moveProgress) / 2, *sight_.trail});
    }
}

/// The moments in which the game itself asks for a key.
bool Skilled::AnswerPrompts() {
    if (sight_.finisherOffered) {
        if (!hands.IsBusy(kAttackKey)) hands.Tap(kAttackKey, 0.05f + std::abs(Scatter()));
    } else if (sight_.wrestling) {
        const bool outlasts = sight_.endurance > 0.3f || sight_.opponentEndurance < 0.15f;
        hands.Hold(kGuardKey, outlasts ? 0.1f : 0);
    } else if (sight_.forewarned && !before_.forewarned) {
        const bool parries = sight_.facing && random_.Chance(0.75f);
        hands.Hold(parries ? kGuardKey : kPhantomKey, parries ? 0.55f : 0.07f, 0.02f + std::abs(Scatter()));
        plan_.done = true;
        committedUntil_ = Time().RealNow() + 0.5;
    } else if (sight_.guardBroken && !before_.guardBroken) {
        hands.Release(kGuardKey);
        hands.Tap(kPhantomKey, std::abs(Scatter()));
    } else {
        return false;
    }
    return true;
}

bool Skilled::Defend() {
    const auto known = known_.find(sight_.move);
    const bool threatened = sight_.move != 0 && std::abs(sight_.gap) < kSafeGap;
    if (sight_.somethingFlying || (threatened && known == known_.end())) {
        sight_.facing ? hands.Hold(kGuardKey, 0.2f) : hands.Steer(sight_.gap);
        return true;
    }
    if (sight_.move == 0 || known == known_.end()) {
        plan_ = {};
        return false;
    }

    // It allows for its own lateness, as anyone does who has learnt a rhythm.
    const auto secondsTo = [this](const Blow& blow) {
        const auto lateness = static_cast<float>(Time().RealNow() - sight_.time);
        return (blow.progress - sight_.moveProgress) * sight_.moveSeconds - lateness;
    };
    const auto blow = std::ranges::find_if(known->second, [&](const Blow& next) { return secondsTo(next) > -0.12f; });
    if (blow == known->second.end()) return false;
    if (plan_.move != sight_.move || plan_.progress != blow->progress) plan_ = {sight_.move, blow->progress, Scatter()};

    const float seconds = secondsTo(*blow) + plan_.error;
    if (seconds > kWarySeconds) return false;
    if (!sight_.facing) hands.Steer(sight_.gap);
    if (seconds < kLeadSeconds + kPlanningSeconds && !std::exchange(plan_.done, true)) {
        // A key goes down on the first frame after its moment, and a guard that is held must come up first.
        MeetBlow(*blow, std::max(seconds - kLeadSeconds - Time().UnscaledDeltaTime() / 2, 0.001f));
    }
    return true;
}

void Skilled::MeetBlow(const Blow& blow, float after) {
    const bool unblockable = blow.type == 攻击类型::破招攻击;
    if (unblockable && sight_.endurance > kDashEndurance) {
        hands.Tap(kDashKey, after);
    } else if (unblockable || sight_.endurance < 0.3f) {
        // Dropping the guard onto the blow costs nothing, and earns nothing either.
        hands.Hold(kGuardKey, 0.05f, after);
    } else {
        hands.Hold(kGuardKey, blow.type == 攻击类型::重型攻击 ? 0.55f : 0.32f, after);
    }
    committedUntil_ = Time().RealNow() + after + 0.3;
}

/// Out of a guard: the counter strike on a tired opponent, or now and then the dash through him.
bool Skilled::Riposte() {
    if (!sight_.justGuarded || before_.justGuarded) return false;
    if (sight_.opponentEndurance < 0.5f && random_.Chance(0.4f)) {
        hands.Hold(kPhantomKey, 0.3f);
    } else if (sight_.endurance > kDashEndurance && random_.Chance(0.2f)) {
        hands.Tap(kDashKey);
        hands.Tap(kAttackKey, 0.12f + Scatter() / 2);
    } else {
        return false;
    }
    committedUntil_ = Time().RealNow() + 0.5;
    return true;
}

void Skilled::Attack() {
    const float distance = std::abs(sight_.gap);
    if (distance > kReach || !sight_.facing) hands.Steer(sight_.gap);
    if (hands.IsBusy(kAttackKey) || hands.IsBusy(kGuardKey) || !sight_.facing) return;

    if (distance > kReach + 0.8f) {
        if (distance > 5 || sight_.endurance < 0.9f || !Occasionally(1.5f)) return;
        hands.Tap(kDashKey);
        hands.Tap(kAttackKey, 0.12f + Scatter() / 2);
    } else if (!sight_.swinging && sight_.opponentEndurance < 0.4f && sight_.endurance > 0.9f && random_.Chance(0.1f)) {
        hands.Hold(kAttackKey, 0.65f);
    } else {
        hands.Tap(kAttackKey, random_.Range(0.06f, 0.14f));
        if (sight_.swinging && sight_.opponentReeling && sight_.endurance > 0.7f && random_.Chance(0.35f))
            hands.Tap(kPhantomKey);
    }
}

bool Skilled::Occasionally(float timesPerSecond) {
    return random_.Chance(timesPerSecond * Time().UnscaledDeltaTime());
}

/// Three uniform draws add up to a bell.
float Skilled::Scatter() {
    float sum = 0;
    for (int i = 0; i < 3; ++i) sum += random_.Range(-1.0f, 1.0f);
    return sum * kScatterSeconds;
}

}  // namespace thornveil::playtest
