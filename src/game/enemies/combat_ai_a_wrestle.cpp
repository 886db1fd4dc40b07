// An opponent's side of a wrestle. The routine runs on the hero, who started it.

#include "game/combat/contact.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

namespace {

using EndCode = WrestleLink::EndCode;

constexpr float kHoldFadeSeconds = 0.05f;
constexpr float kResumeFadeShare = 0.1f;
constexpr float kSparksAfterSeconds = 0.2f;  ///< A shorter wrestle parts without sparks.
constexpr float kThrownBackDistance = 1;

}  // namespace

// The callback copies the hold and the hit point, because it may be called after the arguments of
// this call are gone.
WrestleOffer ComBatAI_A::OfferWrestle(const HitData& hit, WrestleHold hold) {
    return {hold.level, [this, hold, hitPoint = hit.position_HitPoint](std::shared_ptr<WrestleLink> link) {
                return Wrestling(std::move(link), hold, hitPoint);
            }};
}

Routine ComBatAI_A::Wrestling(std::shared_ptr<WrestleLink> link, WrestleHold hold, Vec3 hitPoint) {
    wrestle_ = link;
    // Subscribing before the hold begins lets an end raised during the approach restore him too.
    // The check against `wrestle_` stops a link that has been replaced from undoing the hold of a
    // newer one.
    const Subscription ending = link->End.Subscribe([&](EndCode code) {
        if (wrestle_.lock() == link) LeaveHold(code, link->time, hold, hitPoint);
    });
    EnterHold(hold);
    WrestleDistanceAbjustment(*link->starter, hold.distance);
    co_await WrestleWaiting(link, true);

    link->firstForce += hold.extraForce * static_cast<float>(ATK());
    while (link->progress && link->time < link->maxWrestleTime) {
        // The manner decides which clock uses up the wrestle's time, while `Expend` is given the
        // scaled step either way.
        const float step = wrestleManner.countsGameTime ? Time().fixedDeltaTime : Time().FixedUnscaledDeltaTime();
        link->time += step;
        link->Update.Raise(step);
        Expend(*link, Time().fixedDeltaTime);
        co_await NextStep();
    }
    link->Finish(EndCode::MaxTime);

    // When the AI was not reset, he goes on ignoring attacks for one more frame after the end.
    if (!wrestleManner.resetsAI) co_await NextFrame();
    ignoreAttack = false;
    link->Dispose();
}

void ComBatAI_A::EnterHold(const WrestleHold& hold) {
    if (wrestleManner.resetsAI) {
        Disable_AI();
    } else {
        inWrestle = true;
    }
    ignoreAttack = true;
    inHold_ = true;
    _weapon->enabled(false);
    _animator->SetEnabled(false);
    CrossFadeInFixedTime(hold.state, kHoldFadeSeconds, wrestleManner.forcesPose);
}

// The animator comes back on first, since the ways out below play states on it. A win for the
// starter ends in `Interrupt` and skips the restart and resume steps.
void ComBatAI_A::LeaveHold(EndCode code, float lasted, const WrestleHold& hold, Vec3 hitPoint) {
    const auto show = [&](HitType effect) {
        const CombatModule& hero = _target();
        _weapon->Hit_VFX(effect, hero.HasStarted() ? Contact::WhereBladesMeet(*this, hero) : hitPoint, Vec3(0));
    };
    _animator->SetEnabled(true);
    _weapon->enabled(true);
    inWrestle = false;
    inHold_ = false;

    if (code == EndCode::StarterWin) {
        show(HitType::破招);
        return Interrupt(kThrownBackDistance);
    }
    const bool pressesOn = wrestleManner.resetsAI && code == EndCode::StarterLose;
    if (pressesOn) {
        show(wrestleManner.overpowerEffect);
    } else if (lasted > kSparksAfterSeconds) {
        show(HitType::格挡);
    }

    if (wrestleManner.resetsAI) {
        Initialization();
        // Pressing on leaves no pause before his next attack. Otherwise half the usual one
        // remains, so an interval of 4 gives 2.
        interval_ATK = pressesOn ? 0 : parameters.attackInterval / 2;
    } else if (!hold.resumeState.empty()) {
        _animator->CrossFadeByFraction(hold.resumeState, kResumeFadeShare, Entry::Normalised(hold.resumeAt));
    }
}

// The exchange empties `wrestle_` before `Finish` is called, so the handler in `Wrestling` finds
// no match and does not run `LeaveHold` on an opponent that is being destroyed.
void ComBatAI_A::OnDestroy() {
    // Its routine ends with it, and would leave the hero straining against nobody.
    if (const auto link = std::exchange(wrestle_, {}).lock()) link->Finish(EndCode::MaxTime);
    ComBatAI::OnDestroy();
}

}  // namespace thornveil::ZavAI
