#include "game/combat/attack_detection.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/geometry.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/data/time_scale_service.hpp"
#include "game/enemies/boss/move.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;
using enum 受伤反馈;

constexpr float kLastLunge = 3;
constexpr float kOvershoot = 2;  // how far beyond the hero a slash carries
constexpr float kComboEnds = 0.6f;
constexpr float UPangle = 25;  // the leap, in degrees
constexpr float kLeapDistance = 6;
constexpr float kLeapSpeed = 5;
constexpr float kLandedBelow = 0.2f;

/// The hero has met the blow with his blade.
bool WasStopped(HitType result) {
    return MadeContact(result) && result != HitType::击中;
}

}  // namespace

Wait Enemy_Boss::UntilResult(const Move& move, float belowSpeed) {
    return StepsWhile(
        [this, &move, belowSpeed] { return inWrestle || (!MadeContact(move.Result()) && !IsSettled(belowSpeed)); });
}

/// Three lunges that carry him through the hero and back.
Routine Enemy_Boss::B_1() {
    getHurtLevel = 一级;
    attackIndex = 4;
    const auto move = std::make_shared<Move>(*this, [this] { 背后击中 = false; });
    背后击中 = true;
    towards_Target(true);
    co_await CrossFadeWhenAllowed("B_1_1", 0.15f);
    getHurtLevel = 二级;
    co_await WaitTargetUnprepared(0.2f);

    co_await SubRoutine(move, "B_1_2", 0, B1_Distance);
    co_await SubRoutine(move, "B_1_3", 0, B1_Distance);
    getHurtLevel = 三级;
    _weapon->SetActive(B1_Tag, false);
    co_await SubRoutine(move, "", 0, kLastLunge);

    co_await FramesWhile([this] { return !IsSettled(); });
    _weapon->Disarm();
    背后击中 = false;
}

/// One lunge of `B_1`, which carries him `D` beyond the hero and turns him round for `nextClip`, if there is one.
Routine Enemy_Boss::SubRoutine(std::shared_ptr<Move> move, std::string nextClip, int dataIndex, float D) {
    move->SetEvent_B(B1_Tag, dataIndex, [this, D] {
        PushForward(targetDistace() + D);
        PlayClip_AudioVFX(0);
    });
    co_await move->UntilStrike();
    getHurtLevel = 三级;
    co_await UntilSettled(SpeedToSlide(Rng().Range(D / 3, D / 2)));
    getHurtLevel = 二级;
    _weapon->Disarm();
    if (nextClip.empty()) co_return;

    CreatePhantom(kBlack, _rigidbody2D->Velocity(), Phantom::kNeverFreeze);
    StopBody();
    towards_Target(true);
    co_await CrossFadeWhenAllowed(std::move(nextClip), 0.1f);
    co_await Seconds(0.1f);
    getHurtLevel = 三级;
}

/// A lunging slash. If it lands he presses on; if it is stopped he steps back and comes again, with a red afterimage.
Routine Enemy_Boss::B_2() {
    getHurtLevel = 一级;
    attackIndex = 5;
    const float stopSpeed = SpeedToSlide(2);
    const auto move = std::make_shared<Move>(*this);
    towards_Target(true);
    co_await CrossFadeWhenAllowed("B_2_1", 0.15f);
    getHurtLevel = 二级;
    co_await WaitTargetUnprepared(0.3f);

    AwaitSlash(*move);
    co_await move->UntilStrike();
    getHurtLevel = 三级;
    // A stopped slash counts only while he faces the hero, so he watches it until he has settled.
    co_await FramesWhile([this, move, stopSpeed] {
        if (inWrestle || move->Result() == HitType::击中) return inWrestle;
        if (WasStopped(move->Result())) {
            if (towards_Target()) return false;
            Log::Info("推出!");  // "Pushed out!"
        }
        return !IsSettled(stopSpeed);
    });

    if (move->Result() == HitType::击中) {
        co_await B_2_3(move);
    } else if (WasStopped(move->Result()) && towards_Target()) {
        co_await SecondSlash(move);
    }
    getHurtLevel = 二级;
    _weapon->Disarm();
}

void Enemy_Boss::AwaitSlash(Move& move) {
    move.SetEvent_B(B2_Tag, 1, [this] { Pursue(targetDistace() + kOvershoot, direction_Right()); });
    move.SetEvent_H();
}

Routine Enemy_Boss::SecondSlash(std::shared_ptr<Move> move) {
    // Leaving the slash skips the clip event that would have disarmed it.
    _weapon->Disarm();
    co_await CrossFadeWhenAllowed(Words::Dashing, 0.15f);
    AnimatorBranch(kBackward);
    co_await Seconds(0.1f);
    getHurtLevel = 二级;
    PushBack(B2_Distance);
    co_await UntilSettled(SpeedToSlide(2));

    co_await CrossFadeWhenAllowed("B_2_2", 0.15f);
    const auto P = phantoms.Take();
    AwaitSlash(*move);
    const auto [shown, weight] = Extend_C::GetCurrentAnimationClip(*_animator);
    SendRed(*P, shown, NormalisedTime(), weight, Subroutine(RefTo(*P), move->Event_H));
    StopBody();
    co_await move->UntilStrike();
    getHurtLevel = 三级;
    co_await UntilResult(*move);

    if (move->Result() == HitType::击中) {
        getHurtLevel = 二级;
        co_await B_2_3(move);
    } else if (!MadeContact(move->Result())) {
        move->Event_H->data = HitType::规避;
    } else if (move->Result() != HitType::招架) {
        StopBody();
        const double latest = Time().Now() + 0.5;
        co_await FramesWhile([&] { return P->IsShown() && Time().Now() < latest; });
    }
}

/// The follow-up after a slash that has landed.
Routine Enemy_Boss::B_2_3(std::shared_ptr<Move> move) {
    if (!towards_Target()) co_return;
    _weapon->Disarm();
    move->SetEvent_B(B2_Tag, 1, [this] { AttackDashing(); });
    CrossFadeInFixedTime("B_2_3", 0.2f, false);
    StopBody();
    co_await Seconds(0.1f);
    AttackDashing();
    co_await Seconds(0.15f);
    co_await StepsWhile([this] { return inWrestle || NormalisedTime() < kComboEnds; });
}

/// A slash; if it reaches the hero, a combo and a second slash; and if he stops that one, the leaping counter.
Routine Enemy_Boss::B_3() {
    const auto P = phantoms.Take();
    getHurtLevel = 一级;
    attackIndex = 6;
    towards_Target(true);
    const auto move = std::make_shared<Move>(*this, [&P] {
        if (P->IsShown()) P->Disappear();
    });
    move->SetEvent_H();
    co_await A(move, false);
    co_await UntilResult(*move);

    if (MadeContact(move->Result())) {
        co_await B(move);
        move->SetEvent_H();
        co_await A(move, true);
        co_await UntilResult(*move);
        if (WasStopped(move->Result())) co_await AnswerGuard(move, RefTo(*P));
        co_await FramesWhile([this] { return inWrestle || !IsSettled(); });
    }
    getHurtLevel = 一级;
    _weapon->Disarm();
}

/// A slash of `B_3`, out of a dash or from where he stands.
Routine Enemy_Boss::A(std::shared_ptr<Move> move, bool dash) {
    AnimatorBranch(kBackward);
    co_await CrossFadeWhenAllowed(dash ? Words::Dashing : "B_3_1", 0.1f);
    move->SetEvent_B(B3_Tag, 1, [this] {
        if (Extend_C::GetDashDistance(*_rigidbody2D, true) > attackRange_Average) {
            CreatePhantom(kBlack, _rigidbody2D->Velocity(), Phantom::kNeverFreeze);
        }
        PushForward(targetDistace() + kOvershoot);
    });
    getHurtLevel = dash ? 一级 : 二级;
    co_await Seconds(0.1f);

    if (dash) {
        // With no room behind him, he turns his back and goes through the hero instead.
        const bool room = AdequateDistance(B3_Distance, false);
        towards_Target(room);
        PushBack(B3_Distance + (room ? 0 : targetDistace()));
        co_await UntilSettled(SpeedToSlide(1));
        CreatePhantom(_color, _rigidbody2D->Velocity(), Phantom::kNeverFreeze);
        StopBody();
        co_await CrossFadeWhenAllowed("B_3_2", 0.15f);
    }
    co_await WaitTargetUnprepared(0.3f);
    co_await move->UntilStrike();
    getHurtLevel = 三级;
}

/// The combo of `B_3`: a light blow, and then heavy ones.
Routine Enemy_Boss::B(std::shared_ptr<Move> move) {
    _weapon->Disarm();
    getHurtLevel = 一级;
    StopBody();
    Pursue(targetDistace() - attackRange_Min, direction_Right());
    co_await Seconds(0.1f);
    co_await CrossFadeWhenAllowed("B_3_3", 0.1f);
    co_await Seconds(0.15f);

    attackData = nullptr;
    getHurtLevel = 二级;
    move->Event_A = Event_Animation().Subscribe([this, first = true](int raised) mutable {
        if (raised != B3_Tag) return;
        getHurtLevel = 三级;
        AttackDashing();
        _weapon->SetActive(std::exchange(first, false) ? kFirstAttackId : B3_Tag, true);
    });
    co_await FramesWhile([this] { return NormalisedTime() < kComboEnds || inWrestle; });
    move->Event_A.Cancel();
}

/// Leaps clear, leaving `P` to charge, and slashes once more from where he lands.
Routine Enemy_Boss::AnswerGuard(std::shared_ptr<Move> move, Ref<Phantom> P) {
    _weapon->Disarm();
    getHurtLevel = 二级;
    co_await SubRoutine(P);

    move->SetEvent_B(B3_Tag, 1, [this] {
        towards_Target(true);
        PushForward(targetDistace() + kOvershoot);
    });
    co_await CrossFadeWhenAllowed("B_3_2", 0.15f);
    CreatePhantom(kBlack, {-FacingSign() * SpeedToSlide(attackRange_Average), 0}, Phantom::kNeverFreeze);
    co_await move->UntilStrike();
    getHurtLevel = 三级;
}

/// The counter's leap: over the hero when there is room, and away from him when there is not; backwards either way.
Routine Enemy_Boss::SubRoutine(Ref<Phantom> P) {
    const bool room = AdequateDistance(B3_Distance, true);
    const bool leapsRight = room == direction_Right();
    AnimatorBranch(kBackward);
    SendRed(*P, {clips[1]}, 0, 1, SubRoutine_P(P));
    direction_Right(!leapsRight);

    const float k = room ? 1 : 1.5f;
    const Vec2 direction = Extend_C::GetAngleVector(leapsRight ? UPangle : 180 - UPangle);
    Extend_C::AddFixedDistanceForce(*_rigidbody2D, direction, kLeapDistance / k + std::abs(TargetSlide()));
    Extend_C::AddFixedDistanceForce(*P->_rigidbody2D, B3_Distance / k, !P->direction_Right());
    getHurtLevel = 三级;
    TimeScaleService::CurvesTime(1, true, TimeScaleService::kSlowMotionCurve);
    PlayClip_AudioVFX(2);
    co_await CrossFadeWhenAllowed(Words::Dashing, 0.15f);
    co_await Seconds(0.1f);

    for (const auto body = _rigidbody2D; body->Position().y > kLandedBelow || body->Velocity().y > 0;
         co_await NextStep()) {
        const Vec2 velocity = body->Velocity();
        if (std::abs(velocity.x) < kLeapSpeed)
            body->SetVelocity({velocity.x > 0 ? kLeapSpeed : -kLeapSpeed, velocity.y});
    }
    _rigidbody2D->SetVelocity({-FacingSign() * SpeedToSlide(1), _rigidbody2D->Velocity().y});
    P->_animator->CrossFade("NextClip", 0.15f);
}

}  // namespace thornveil::ZavAI
