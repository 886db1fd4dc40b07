// The attacker's side of a wrestle: spacing, the opening phase and the payments.

#include "game/combat/combat_module.hpp"
#include "game/data/level_role.hpp"
#include "game/data/motion.hpp"
#include "game/data/time_scale_service.hpp"

namespace thornveil {

namespace {

// Slides two fighters towards a set gap, runs the timed opening phase and charges endurance for
// the struggle. WrestleWaiting advances the link's time each frame, while Expend counts down an
// interval of its own and scales later payments by that time. PayForWrestle closes the link once
// this fighter's STR runs out.
constexpr float kSpacingTolerance = 0.1f;
constexpr float kGiveDistance = 0.2f;  ///< How far the one who need not move still gives way.
constexpr float kPoseSeconds = 0.05f;
constexpr float kPaymentSeconds = 0.2f;
constexpr float kWinSlowMotionSeconds = 1;

float RoomBeyond(float x, bool right) {
    const Ilevel& level = *CurrentLevel::Main_Level();
    return std::abs(x - (right ? level.endLocation() : level.startLocation()).x);
}

}  // namespace

void CombatModule::WrestleDistanceAbjustment(CombatModule& starter, float distanceEX) {
    const float gap = std::abs(starter.position().x - position().x);
    const float error = std::abs(gap - distanceEX);
    const bool onward = TargetOnRight(starter.Owner());
    const auto slide = [](CombatModule& fighter, float distance, bool right) {
        Extend_C::AddFixedDistanceForce(*fighter._rigidbody2D, distance, right);
    };

    if (error <= kSpacingTolerance) {
        // Both slide equally far the same way, so the gap itself is kept.
        slide(*this, kSpacingTolerance, onward);
        slide(starter, kSpacingTolerance, onward);
    } else if (gap > distanceEX) {
        slide(starter, kGiveDistance, onward);
        slide(*this, error, onward);
    } else if (const float room = RoomBeyond(starter.position().x, onward); room >= error) {
        slide(*this, kGiveDistance, onward);
        slide(starter, error, onward);
    } else {
        // The starter takes what room the level leaves and this fighter backs off for the rest: an
        // error of 0.5 with 0.2 of room splits into 0.2 and 0.3.
        slide(starter, room, onward);
        slide(*this, error - room, !onward);
    }
}

Routine CombatModule::WrestleWaiting(std::shared_ptr<WrestleLink> link, bool anmUpdate) {
    while (link->progress && link->time < WrestleLink::Wait) {
        // Unscaled, so slow motion does not lengthen the phase.
        const float elapsed = Time().UnscaledDeltaTime();
        // Tested before the time grows: starting from zero, frames of 0.02 advance the animator at
        // 0, 0.02 and 0.04, then no more.
        if (anmUpdate && link->time < kPoseSeconds) _animator->Advance(elapsed);
        link->time += elapsed;
        link->Update.Raise(elapsed);
        co_await NextFrame();
    }
}

void CombatModule::Expend(WrestleLink& link, float deltaTime) {
    link.updateInterval -= deltaTime;
    if (link.first) {
        link.Expend.Raise(link.firstForce);
        PayForWrestle(link, link.firstForce);
        link.first = false;
    } else if (link.updateInterval < 0) {
        link.updateInterval = kPaymentSeconds + std::abs(link.updateInterval);
        const int share = ATK() / 2;
        // The charge grows with time while the event carries the bare share: ATK 15 gives a share
        // of 7, which costs 14 at time 2.
        PayForWrestle(link, link.time * static_cast<float>(share));
        link.Expend.Raise(static_cast<float>(share));
    }
}

void CombatModule::PayForWrestle(WrestleLink& link, float amount) {
    STRLoss(amount, recovery_Wait_STR);
    // STR stays at zero after the clamp, so a further payment would get this far again; HasEnded
    // keeps it from finishing the link twice.
    if (STR > 0 || link.HasEnded()) return;
    TimeScaleService::CurvesTime(kWinSlowMotionSeconds, true, TimeScaleService::kSlowMotionCurve);
    link.Finish(WrestleLink::EndCode::StarterWin);
}

}  // namespace thornveil
