// An opponent's dashes: to the hero, past him, and away from him.

#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;

// Moves an opponent in bursts: a dash fades in its pose, launches the body with one push and waits
// until it has slowed to a chosen speed. The approaches choose a landing point before or beyond
// the hero and hand the distance to a DashModule, which wraps either the announced or the rapid
// dash. PreAttackProcess repeats them until the hero is in range, and OutTolerance breaks out of a
// run of hurts. They share the canDash cooldown and getHurtLevel, which is swapped during a dash
// and put back at its end.
constexpr int kDashSound = 0;
constexpr float kCrouchSeconds = 0.15f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kRapidEntrySeconds = 0.05f;
constexpr float kRestSeconds = 0.15f;
constexpr float kEscapeAt = 0.7f;  ///< The normalised time of a hurt from which it can break away.

// A dash follows a hero who has less than this left to slide.
constexpr float kFollowedSlide = 3.45f;
constexpr float kLongestFollowedSlide = 5;
constexpr float kFollowedReaches = 1.5f;

constexpr float kShortestStopDistance = 0.5f;
constexpr float kLongestStopDistance = 10;
constexpr float kFastestRapidStop = 100;

}  // namespace

Routine ComBatAI_A::Dash(float dashDistance, float stopDistance, float animatorBranch) {
    // At this level GetState reports 闪避, which ReceiveAsFencer answers by evading. The old level
    // is kept for the end of the dash.
    const 受伤反馈 level = std::exchange(getHurtLevel, 受伤反馈::零级);
    PlayClip_AudioVFX(kDashSound);
    _weapon->Disarm();
    AnimatorBranch(animatorBranch);
    CrossFadeInFixedTime(Words::Dashing, 0, true);
    co_await Seconds(kCrouchSeconds);

    // The limit follows the reach of the current attack: a reach of 3 gives 4.5, while 2 gives 3
    // and is raised to 3.45, and 4 gives 6 and is cut to 5.
    Launch(dashDistance, animatorBranch,
           std::clamp(kFollowedReaches * A_A().maxDistance, kFollowedSlide, kLongestFollowedSlide));
    co_await UntilSettled(
        Extend_C::D_F().Evaluate(std::clamp(stopDistance, kShortestStopDistance, kLongestStopDistance)));
    getHurtLevel = level;
}

Routine ComBatAI_A::Dash_rapidly(float dashDistance, float stopDistance, float animatorBranch) {
    AnimatorBranch(animatorBranch);
    _animator->CrossFade(Words::Dashing, kFadeSeconds, Entry::Seconds(kRapidEntrySeconds));
    Launch(dashDistance, animatorBranch, kFollowedSlide);
    // Here the resulting speed is clamped, not the distance as in Dash, so a stop distance of 0 is
    // allowed and still waits for at least StopBaseForce.
    co_await UntilSettled(
        std::clamp(Extend_C::D_F().Evaluate(stopDistance), Extend_C::StopBaseForce, kFastestRapidStop));
}

void ComBatAI_A::Launch(float dashDistance, float animatorBranch, float followedSlide) {
    // Facing left with a backward branch gives -1 * -1 = 1, a dash to the right. The exact
    // comparison relies on the branch being kForward or kBackward.
    const bool right = animatorBranch * FacingSign() == 1;
    if (std::abs(TargetSlide()) < followedSlide) {
        Pursue(dashDistance, right);
    } else {
        Push(dashDistance, right);
    }
}

DashModule ComBatAI_A::OwnDash() {
    return DashModule(std::bind_front(&ComBatAI_A::Dash, this));
}

DashModule ComBatAI_A::RapidDash() {
    return DashModule(std::bind_front(&ComBatAI_A::Dash_rapidly, this));
}

Routine ComBatAI_A::DashBack(DashModule dash, float dashDistance) {
    // With the hero to its right at 10 and a distance of 3, the point is 13, beyond him.
    const float point = GetTargetPosition(onRight() ? dashDistance : -dashDistance);
    // Must come before IsAhead, which judges the point by the current facing.
    towards_Target(true);
    // The extra attackRange_Max is the part still to slide when the dash counts as over: for a
    // point 6 away and a range of 2 it launches for 8 and ends with about 2 left.
    co_await dash.GetMethod(std::abs(point - position().x) + attackRange_Max, attackRange_Max,
                            IsAhead(point) ? kForward : kBackward);
}

Routine ComBatAI_A::DashBack(float dashDistance) {
    return DashBack(OwnDash(), dashDistance);
}

Routine ComBatAI_A::DashToBack(float distance) {
    const 受伤反馈 level = std::exchange(getHurtLevel, 受伤反馈::零级);
    // The dash inside saves and restores the evading level set above, so evasion lasts until the
    // line after this one.
    co_await DashBack(distance);
    getHurtLevel = level;
    _mobileModules.canDash(false);
}

Routine ComBatAI_A::DashToBack(AttackEntry data, DashModule /*dash*/, bool Ignore) {
    if (!Ignore && !_mobileModules.canDash()) {
        if (IsName(Words::MoveOrIdle)) co_return;
        co_await CrossFadeWhenAllowed(Words::MoveOrIdle, kFadeSeconds);
        co_await Seconds(kRestSeconds);
        co_return;
    }

    _mobileModules.attackDistance = data.minDistance;
    if (!IsName(Words::MoveOrIdle) && !NextName(Words::MoveOrIdle)) co_await ReturnToRest(data, kFadeSeconds);
    // The loop turns it and yields, but pushes nothing itself. OutTolerance is awaited on every
    // pass so that a hurt on the way is dealt with.
    while (targetDistace() > data.maxDistance) {
        towards_Target(true);
        co_await NextFrame();
        co_await OutTolerance(data);
    }
    co_await DashBack(data.averageDistance());
    // Cuts off the slide that remains when the dash counts as over.
    StopBody();
    _mobileModules.attackDistance = data.averageDistance();
    _mobileModules.canDash(false);
}

Routine ComBatAI_A::DashToFont(AttackEntry data, DashModule dash, bool Ignore) {
    if (!Ignore && !_mobileModules.canDash()) {
        if (!IsName(Words::MoveOrIdle)) co_await ReturnToRest(data, kRestSeconds);
        co_return;
    }

    const float range = data.averageDistance();
    if (AdequateDistance(range, true)) {
        const float point = GetTargetPosition(onRight() ? -range : range);
        // Faces the hero as seen from the landing point, not from where it stands now. At 9, with
        // the hero at 10 and a range of 3, the point is 7: it faces right and dashes backward.
        direction_Right(point < targetPosition().x);
        co_await dash.GetMethod(std::abs(point - position().x) + attackRange_Max, attackRange_Max,
                                IsAhead(point) ? kForward : kBackward);
        StopBody();
    } else {
        co_await DashBack(range);
    }
    _mobileModules.canDash(false);
}

Routine ComBatAI_A::ReturnToRest(AttackEntry data, float settleSeconds) {
    // A refused cross-fade is tried again on the next frame, with OutTolerance between tries so
    // that it can still escape when hurt.
    while (!CrossFadeInFixedTime(Words::MoveOrIdle, kFadeSeconds, false)) {
        co_await NextFrame();
        co_await OutTolerance(data);
    }
    co_await Seconds(settleSeconds);
}

Routine ComBatAI_A::DodgingAttacks(DashModule module) {
    const CombatModule& hero = _target();
    // Threatened means that the hero is attacking and that his current attack reaches this far.
    const bool threatened =
        hero.IsTag(Words::Attack) && hero.A_A().GetAttackResult(targetDistace()) == AttackResult::Wit;
    if (threatened && _mobileModules.canDash() && !IsTag(Words::GetHurt)) {
        _mobileModules.canDash(false);
        const 受伤反馈 level = std::exchange(getHurtLevel, 受伤反馈::零级);
        const float distance = std::clamp(A_A().averageDistance(), attackRange_Min, attackRange_Max);
        // Without room behind it, it dashes past the hero instead of backing off.
        const bool cornered = !AdequateDistance(distance, false);
        co_await (cornered ? DashBack(module, distance) : module.GetMethod(distance, kShortestStopDistance, kBackward));
        getHurtLevel = level;
    }
    co_await NextFrame();
}

Routine ComBatAI_A::OutTolerance(AttackEntry data) {
    // Looks again after an escape, since it may have been struck once more by then.
    while (true) {
        // Ends for one of two reasons: it has recovered, and the next line returns, or the
        // pressure has passed its tolerance, and it breaks away.
        co_await StepsWhile([this] { return IsReeling() && !parameters.Tolerance(); });
        if (!IsReeling()) co_return;

        _mobileModules.canDash(false);
        // Until the hurt is far enough along, 三级 makes a fencer take blows from the front without
        // flinching, so the escape is not restarted by a new hurt.
        const 受伤反馈 level = std::exchange(getHurtLevel, 受伤反馈::三级);
        co_await StepsWhile(
            [this] { return (IsTag(Words::GetHurt) || IsTag(Words::After_Defense)) && NormalisedTime() < kEscapeAt; });

        getHurtLevel = 受伤反馈::零级;
        const float range = data.averageDistance();
        if (AdequateDistance(range, false)) {
            const float reach = A_A().maxDistance;
            // Backs off by the range, held between the shortest distance and twice the reach. The
            // stop distance is what is lacking to the range: at 1 from the hero with a range of 4
            // it is 3, and beyond the range it is 0.
            co_await Dash_rapidly(std::clamp(range, A_A().minDistance, 2 * reach),
                                  std::clamp(range - targetDistace(), 0.0f, reach), kBackward);
        } else {
            co_await DashBack(RapidDash(), range);
        }
        co_await CrossFadeWhenAllowed(Words::MoveOrIdle, kFadeSeconds);
        getHurtLevel = level;
    }
}

Routine ComBatAI_A::PreAttackProcess(AttackEntry data, DashModule dash) {
    fight(true);
    _mobileModules.attackDistance = data.averageDistance();
    co_await OutTolerance(data);
    while (data.GetAttackResult(targetDistace()) != AttackResult::Wit && !MayAttack(data)) {
        if (_mobileModules.canDash()) co_await DodgingAttacks(RapidDash());
        co_await DashToFont(data, dash, false);
        // On cooldown and already at rest, DashToFont finishes without suspending, so without this
        // frame the loop would spin without letting the game go on.
        co_await NextFrame();
    }
    towards_Target(true);
}

}  // namespace thornveil::ZavAI
